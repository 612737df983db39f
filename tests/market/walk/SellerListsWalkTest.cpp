// The seller's lists as a user meets them: from the signed-in home window's
// business entries to the demo products, published products and sales, and
// from a row to its editor filled with the demo record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/catalogue/windows/NewProduct.h"
#include "market/catalogue/windows/ProductsLit.h"
#include "market/catalogue/windows/ProductsSales.h"
#include "market/publications/windows/ProductPublishList.h"
#include "market/publications/windows/ProductPublishNew.h"
#include "market/publications/windows/PublicationLines.h"
#include "market/publications/windows/PublicationPager.h"
#include "market/publications/windows/PublicationWindows.h"
#include "market/publications/windows/PublishedRows.h"
#include "market/windows/MarketWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"

namespace zr::market {
namespace {

using zr::test::WaitUntil;

// Follows the seller's entries from the home window down to the editors, with the real market
// windows installed as the home's neighbour. Handlers for windows that are still to open are
// registered with WhenShown before the click that opens them; they read values into the test's
// locals, and the expectations come after the click.
class SellerListsWalkTest : public zr::test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = 1;
      p.Account.CanPublishProduct = p.User.CanPublishProduct = 1;
    });
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // Kept in a member of its own as well, so that a test can reach the windows it owns, such as
    // the sales list.
    market_ = std::make_shared<entries::TMarketWindows>(windows.Market);
    windows.Market = market_;
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // The scoped neighbours share ownership of the market windows, so both holders let go before
    // the shared editors are released.
    scoped_.reset();
    market_.reset();
    // The shared editors end before the application does.
    ReleasePublicationWindows();
    ReleaseCatalogueWindows();
    HomeWalkTest::TearDown();
  }

  // The publication editor's name and line count once its lines show.
  static void ReadEditor(QString& name, int& lines, QString& pager) {
    // This only registers the handler and returns; the references are filled once an editor is
    // shown. The caller's variables must therefore outlive the click that opens it. The lines load
    // apart from the editor itself, so both must be idle and at least one row present before
    // anything is read.
    WhenShown<TProductPublishNew>([&](TProductPublishNew& editor) {
      WaitUntil([&] {
        return !editor.Loading() && !editor.Lines().Busy() && !editor.Lines().Rows().empty();
      });
      name = editor.findChild<QLineEdit*>("EditPublishText")->text();
      lines = int(editor.Lines().Rows().size());
      pager = editor.Lines().Pager().Bar().DisplayText();
    });
  }

  std::shared_ptr<entries::TMarketWindows> market_;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
};

TEST_F(SellerListsWalkTest, TheProductsEntryReachesTheDemoCatalogueAndAProduct) {
  OpenHome();
  QString first, pager, product;
  // The handlers are nested in the order the windows open: the list's handler registers the
  // editor's before it clicks "BOpen". The values are compared right after the click on the home
  // entry, so both handlers must have run by the time that click returns.
  WhenShown<TProductsLit>([&](TProductsLit& list) {
    // On a timeout the handler gives up without opening a product, and the values left empty fail
    // the expectations below.
    if (!WaitUntil([&] { return !list.Busy() && list.Grid().Model().rowCount() > 0; })) return;
    first = list.Grid().Model().Cell(0, 0);
    pager = list.Grid().Pager().DisplayText();
    WhenShown<TNewProduct>([&](TNewProduct& editor) {
      WaitUntil([&] { return !editor.Busy(); });
      product = editor.findChild<QLineEdit*>("EditProductName")->text();
    });
    // "BOpen" works on the chosen row, so the row is selected before the click.
    list.Grid().SelectRow(0);
    list.findChild<QPushButton*>("BOpen")->click();
  });
  Child<QPushButton>(home.get(), "TextProducts")->click();
  EXPECT_EQ(first, "Palm oil 5 L");
  EXPECT_EQ(pager, "1 / 2 Pages.");
  EXPECT_EQ(product, "Palm oil 5 L");
}

TEST_F(SellerListsWalkTest, ThePublishedEntryReachesThePublicationsAndAnEditorWithItsLines) {
  OpenHome();
  int publications = 0, lines = 0;
  QString name, pager;
  WhenShown<TProductPublishList>([&](TProductPublishList& list) {
    if (!WaitUntil([&] { return !list.Busy() && !list.Publications().empty(); })) return;
    publications = int(list.Publications().size());
    // Registered before the click on "ModifyPub", which brings up the editor it waits for.
    ReadEditor(name, lines, pager);
    list.Publications()[0]->findChild<QPushButton*>("ModifyPub")->click();
  });
  Child<QPushButton>(home.get(), "TextPublishedProducts")->click();
  EXPECT_EQ(publications, 2);
  EXPECT_EQ(name, "Saturday market");
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(pager, "1 / 2 Pages.)");
}

TEST_F(SellerListsWalkTest, TheSalesEntryShowsTheDemoSalesBesideHomeAndMonitorsThePublications) {
  OpenHome();
  Child<QPushButton>(home.get(), "TextSales")->click();
  // This list is not modal, so the click returns while it stays open beside the home window. It is
  // therefore fetched from `market_` and waited for here, not read in a WhenShown handler.
  TProductsSales& sales = market_->ProductsSales();
  ASSERT_TRUE(sales.isVisible());
  EXPECT_FALSE(sales.isModal());
  ASSERT_TRUE(WaitUntil([&] { return !sales.Busy() && sales.Grid().Model().rowCount() > 0; }));
  EXPECT_EQ(sales.Grid().Model().Cell(0, 0), "Palm oil 5 L");
  EXPECT_EQ(sales.Grid().Model().Cell(0, 1), "3.0");
  // The quantity "3.0" and the three serial numbers belong to the same sale: one number for each
  // unit sold.
  EXPECT_EQ(sales.Grid().Model().Cell(0, 12), "SN-0001, SN-0002, SN-0003");
  bool monitored = false;
  WhenShown<TProductPublishList>([&](TProductPublishList& list) {
    monitored = WaitUntil([&] { return !list.Busy() && !list.Publications().empty(); });
  });
  sales.findChild<QPushButton*>("BMonitor")->click();
  // Stays false both when the list never opens and when it opens but loads no publication in time.
  EXPECT_TRUE(monitored);
  sales.close();
}

}  // namespace
}  // namespace zr::market
