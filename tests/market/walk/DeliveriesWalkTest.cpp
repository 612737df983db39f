// The deliveries and advertisements as a user meets them: from the signed-in
// home window's session menu to the list's demo sales, one sale's details
// and the weight prices; to the ads list and one ad in the editor.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "market/ads/windows/AccountAdvitisingsList.h"
#include "market/ads/windows/AccountAdvitisingsNew.h"
#include "market/purchase/windows/ZRDeliveries.h"
#include "market/purchase/windows/ZRDeliveriesPrices.h"
#include "market/purchase/windows/ZRDeliveryForm.h"
#include "market/windows/MarketWindows.h"
#include "tests/support/apps/HomeWalkFixture.h"

namespace zr::market {
namespace {

using zr::test::WaitUntil;

// Walks from the home window's session menu through the real chain of windows, one test for
// deliveries and one for advertisements. Handlers registered with WhenShown act inside each window
// as it appears and copy what they see into the test's locals, which are compared once the menu
// click has returned. A handler must be registered before the click that opens its window. The
// fixture swaps in its own market windows for the length of a test and takes them out again
// afterwards.
class DeliveriesWalkTest : public zr::test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.zrdeliveryoperators = 1; });
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // Made from the current market entry before that entry is replaced on the next line, so the
    // new object still receives the old one.
    market_ = std::make_shared<entries::TMarketWindows>(windows.Market);
    windows.Market = market_;
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // The replaced set goes first, since it also holds market_.
    scoped_.reset();
    market_.reset();
    HomeWalkTest::TearDown();
  }

  std::shared_ptr<entries::TMarketWindows> market_;

  // Declared after market_, so it is destroyed before it even without TearDown.
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
};

TEST_F(DeliveriesWalkTest, TheSessionMenuReachesASaleAndThePrices) {
  OpenHome();
  // These start with values the expectations reject, so a window that never appears fails the
  // test.
  QString product, pager, sale;
  bool codePanel = false;
  int bands = 0;
  WhenShown<TZRDeliveries>([&](TZRDeliveries& list) {
    // Without a row there is no cell to read and nothing to open, so the walk stops here and the
    // empty texts fail below.
    if (!WaitUntil([&] { return !list.Busy() && list.Grid().Model().rowCount() > 0; })) return;
    product = list.Grid().Model().Cell(0, 0);
    pager = list.Grid().Pager().DisplayText();
    WhenShown<TZRDeliveryForm>([&](TZRDeliveryForm& form) {
      WaitUntil([&] { return !form.Busy(); });
      sale = form.findChild<QLineEdit*>("EditProductName")->text();
      codePanel = form.findChild<QWidget*>("PanelDelivery")->isVisible();
    });
    // BOpen acts on the chosen row, so the selection comes first.
    list.Grid().SelectRow(0);
    list.findChild<QPushButton*>("BOpen")->click();
    WhenShown<TZRDeliveriesPrices>([&](TZRDeliveriesPrices& prices) {
      WaitUntil([&] { return !prices.Busy() && prices.Grid().Model().rowCount() > 0; });
      bands = prices.Grid().Model().rowCount();
    });
    list.findChild<QPushButton*>("BPrices")->click();
  });
  Child<QPushButton>(home.get(), "TextDeliveries")->click();
  EXPECT_EQ(product, "Palm oil 5 L");
  EXPECT_EQ(pager, "1 / 1 Pages.");
  EXPECT_EQ(sale, "Palm oil 5 L");
  // Needs the operator flag from SetUp as well as a sale not yet delivered.
  EXPECT_TRUE(codePanel);
  EXPECT_EQ(bands, 3);
}

TEST_F(DeliveriesWalkTest, TheSessionMenuReachesTheAdsAndAnAdsTags) {
  OpenHome();
  QString category;
  QStringList countries;
  WhenShown<ads::TAccountAdvitisingsList>([&](ads::TAccountAdvitisingsList& list) {
    if (!WaitUntil([&] { return !list.Busy() && list.Grid().Model().rowCount() > 0; })) return;
    category = list.Grid().Model().Cell(0, 4);
    WhenShown<ads::TAccountAdvitisingsNew>([&](ads::TAccountAdvitisingsNew& editor) {
      // Being idle is not enough here: the countries must have arrived too before they are copied.
      WaitUntil([&] { return !editor.Busy() && !editor.Countries().isEmpty(); });
      countries = editor.Countries();
    });
    list.Grid().SelectRow(0);
    list.findChild<QPushButton*>("BOpen")->click();
  });
  Child<QPushButton>(home.get(), "TextAds")->click();
  EXPECT_EQ(category, "Silver");
  EXPECT_EQ(countries, (QStringList{"Cameroon", "Gabon"}));
}

}  // namespace
}  // namespace zr::market
