// The catalogue lists offscreen against the simulator: the products list's
// first load, its delete with confirmation and reload; the sales list's
// period of a fresh window under every locale and its market period.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "apps/common/windows/PagedGrid.h"
#include "market/catalogue/CatalogueRequests.h"
#include "market/catalogue/windows/CatalogueWindows.h"
#include "market/catalogue/windows/ProductsLit.h"
#include "market/catalogue/windows/ProductsSales.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Runs the products list and the sales list as real windows without a screen, with a simulator
// answering their requests and a recorder answering their dialogs. A test shows a window, waits
// until it is idle with rows, works its buttons and boxes by object name, then reads back the
// slots of the requests sent. Setup changes the shared login before any window exists, and
// teardown releases the catalogue windows before the base fixture goes.
class CatalogueListsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    // Each test's lists load afresh, with their "*" entry.
    core::Login().ReferenceLists.ClearAll();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = 1;
    });
  }
  void TearDown() override {
    ReleaseCatalogueWindows();
    zr::test::AppsSimTest::TearDown();
  }
  // Gives the first two texts of the latest message, its body and then its title. With no message
  // yet it gives an empty list, so a comparison fails cleanly instead of calling back() on an
  // empty container.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
};

TEST_F(CatalogueListsTest, TheProductsListLoadsUnfilteredAndDeletesAfterConfirming) {
  TProductsLit list;
  list.show();
  // Idle alone would not prove a load, as a window that has not begun one may be idle too, so rows
  // are required as well.
  ASSERT_TRUE(WaitUntil([&] { return !list.Busy() && list.Grid().Model().rowCount() > 0; }));
  ExpectSlots(RequestsOf(kProductsListCommand).front().slotList, 12,
              {{0, "1001"}, {6, "-1"}, {10, "-1"}});
  EXPECT_EQ(list.Grid().Model().Cell(0, 6), "6,500.0");

  // The first entries ("*") filter nothing; the others send the family's
  // identifier and the category's name.
  auto* families = list.findChild<QComboBox*>("ComboBoxFamilies");
  auto* categories = list.findChild<QComboBox*>("ComboBoxCategories");
  // Entry 0 is "*", so a count above 1 means a real entry has arrived; setCurrentIndex(1) below
  // depends on it.
  ASSERT_TRUE(WaitUntil([&] { return families->count() > 1 && categories->count() > 1; }));
  list.findChild<QPushButton*>("BReload")->click();
  ASSERT_TRUE(WaitUntil([&] { return !list.Busy(); }));
  QStringList sent = RequestsOf(kProductsListCommand).back().slotList;
  EXPECT_EQ(sent[3], "");
  EXPECT_EQ(sent[4], "");
  families->setCurrentIndex(1);
  categories->setCurrentIndex(1);
  list.findChild<QPushButton*>("BReload")->click();
  ASSERT_TRUE(WaitUntil([&] { return !list.Busy(); }));
  sent = RequestsOf(kProductsListCommand).back().slotList;
  EXPECT_EQ(sent[3], "31");
  EXPECT_EQ(sent[4], "Retail pack");

  list.ActionDelete();  // no row chosen: nothing asked
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());

  list.Grid().SelectRow(0);
  // The answer is queued before the click that uses it. False declines: the question is asked with
  // the product's name, but no delete request goes out.
  Dialogs().QueueSelectAction(false);
  list.findChild<QPushButton*>("BDelete")->click();
  EXPECT_TRUE(RequestsOf(kProductDeleteCommand).empty());
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").back().Texts[0],
            "Do you confirm the delete of [Rice 25 kg]");

  // Counted before the confirmed delete, so the wait below ends only after one more list request
  // and not on the rows of an earlier load.
  const size_t loads = RequestsOf(kProductsListCommand).size();
  Dialogs().QueueSelectAction(true);
  list.findChild<QPushButton*>("BDelete")->click();
  ASSERT_TRUE(
      WaitUntil([&] { return !list.Busy() && RequestsOf(kProductsListCommand).size() > loads; }));
  EXPECT_EQ(RequestsOf(kProductDeleteCommand).back().slotList,
            (QStringList{"605", "", "", "", ""}));
  EXPECT_EQ(LastMessage(), (QStringList{"The product was deleted.", "Server response"}));
  // The reload after a delete sends "-1" in slot 10 again, as the first load did.
  EXPECT_EQ(RequestsOf(kProductsListCommand).back().slotList[10], "-1");
}

TEST_F(CatalogueListsTest, TheSalesListSendsItsPeriodAsDateIdentifiersUnderEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    zr::test::TPinnedRegional pinned(locale);
    Sim().ClearRequests();
    TProductsSales sales;
    // Set before show(), so the first load already takes its period from this day and the expected
    // identifiers stay constant.
    sales.SetToday(QDate(2024, 3, 15));
    sales.show();
    ASSERT_TRUE(WaitUntil([&] { return !sales.Busy() && sales.Grid().Model().rowCount() > 0; }));
    ExpectSlots(RequestsOf(kSalesListCommand).back().slotList, 32,
                {{0, "1001"}, {2, "740473"}, {3, "740493"}, {12, "-1"}, {14, "0"}, {15, "100"}});
    // Newest first: 880002's one crate, sold on the afternoon of the 15th.
    EXPECT_EQ(sales.Grid().Model().Cell(0, 1), QString("1") + locale.decimalPoint() + "0");

    // With the box ticked, slots 5 and 6 carry the same two identifiers as the plain period in
    // slots 2 and 3. The emptied line limit is sent as an empty slot 15, where the first load sent
    // "100".
    sales.findChild<QCheckBox*>("CheckBoxIncludeMarketDay")->setChecked(true);
    sales.findChild<QLineEdit*>("EditMaxPagelines")->clear();
    sales.findChild<QPushButton*>("BReload")->click();
    ASSERT_TRUE(WaitUntil([&] { return !sales.Busy(); }));
    const QStringList sent = RequestsOf(kSalesListCommand).back().slotList;
    EXPECT_EQ(sent[5], "740473");
    EXPECT_EQ(sent[6], "740493");
    EXPECT_EQ(sent[15], "");
    sales.close();
  }
}

}  // namespace
}  // namespace zr::market
