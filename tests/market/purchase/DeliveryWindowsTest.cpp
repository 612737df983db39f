// The deliveries list, one sale's delivery and the weight prices offscreen
// against the simulator: what each sends, the code's answers, the checks
// before a save, and the reloads they cause.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "market/purchase/DeliveryRequests.h"
#include "market/purchase/windows/ZRDeliveries.h"
#include "market/purchase/windows/ZRDeliveriesPrices.h"
#include "market/purchase/windows/ZRDeliveryForm.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_ZRDeliveries.h"
#include "ui_ZRDeliveriesPrices.h"
#include "ui_ZRDeliveryForm.h"

namespace zr::market {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Drives the three windows through their own controls and compares the slots the simulator
// received with fixed lists. A test shows a window, clicks or types, then waits until it is idle
// and the request count has reached an exact number, before it reads slots, messages or widgets.
// The fixture gives the session a currency, an operator flag and privileges, and tests change
// these to steer what a window allows. Request counts and hook records add up over a whole test,
// so helpers and loops count from where they started. The day is pinned here because the list's
// date slots are compared with a constant.
const QDate kToday(2024, 3, 15);  // "740493"

class DeliveryWindowsTest : public zr::test::AppsSimTest {
 protected:
  // The session is edited after the base set-up, so these values are the ones in force when a test
  // builds its window.
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) {
      s.DefaultCurrency = "XAF";
      s.zrdeliveryoperators = 1;
    });
    SetProductPrivileges(1);
  }
  // Account and user are set together, so a test switches the whole privilege with one call, even
  // while a window is already open.
  static void SetProductPrivileges(int value) {
    core::Login().Privileges.Edit([value](core::TSessionPrivileges& p) {
      p.Account.CanCreateProduct = p.User.CanCreateProduct = value;
    });
  }
  // Waits for an exact count, not a minimum, and returns false when it is not met in time. The
  // count covers the whole test, so a second load must be asked for as 2, or as the earlier count
  // plus one.
  template <class Window>
  bool Sent(Window& window, const char* command, size_t count) {
    return WaitUntil([&] { return !window.Busy() && RequestsOf(command).size() == count; });
  }
  // Gives the text and title of the latest message. With no message it gives an empty list, so a
  // comparison fails instead of reading back() of nothing.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // The sale loaded into a shown window.
  void OpenSale(TZRDeliveryForm& window, qint64 SaleID) {
    // Counted before StartLoad, because one test loads two sales into the same window. The ASSERT
    // below leaves only this helper, and the calling test runs on.
    const size_t before = RequestsOf(kDeliveryInfosCommand).size();
    window.StartLoad(SaleID);
    window.show();
    ASSERT_TRUE(Sent(window, kDeliveryInfosCommand, before + 1));
  }

  // Filled by the hooks below in the order of the calls, and not cleared between windows of one
  // test.
  std::vector<std::pair<qint64, int>> pictures;
  std::vector<TDeliveryPhotoClick> viewer;
  // The hooks only record what the window asks for. They capture the fixture, which outlives the
  // windows because tests keep those as locals.
  TZRDeliveryFormHooks Hooks() {
    return {[this](QLabel*, const core::home::TPictureAsk& ask) {
              pictures.emplace_back(ask.ItemID, ask.ItemType);
            },
            [this](const TDeliveryPhotoClick& click) { viewer.push_back(click); }};
  }
};

TEST_F(DeliveryWindowsTest, TheListSendsItsFiltersAsDateIdentifiersOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    zr::test::TPinnedRegional pinned(locale);
    const std::string name = locale.name().toStdString();
    TZRDeliveries window;
    window.SetToday(kToday);
    // Requests from earlier locales are still in the simulator's record, so each round counts from
    // here.
    const size_t before = RequestsOf(kSalesListCommand).size();
    window.show();
    ASSERT_TRUE(Sent(window, kSalesListCommand, before + 1)) << name;
    ExpectSlots(RequestsOf(kSalesListCommand).back().slotList, 22,
                {{0, "1001"}, {2, "740493"}, {3, "740493"}, {12, "-1"}, {14, "0"}});
    // Cell texts follow the pinned locale while the slots above do not. With a comma for decimals
    // and a dot for thousands, the cells read "1,0" and "9.000,0", yet the date is still sent as
    // "740493".
    const settings::FormatSettings fs = settings::Regional();
    // Newest first: the crate of 880002, sold that afternoon.
    EXPECT_EQ(window.Grid().Model().Cell(0, 1), QString("1") + fs.DecimalSeparator + "0") << name;
    EXPECT_EQ(window.Grid().Model().Cell(0, 2),
              QString("9") + fs.ThousandSeparator + "000" + fs.DecimalSeparator + "0")
        << name;
    EXPECT_EQ(window.Grid().Pager().DisplayText(), "1 / 1 Pages.") << name;

    // Showing the window made request before + 1, and BReload makes before + 2. The market day
    // goes out as today in slots 5 and 6, and slot 14 turns from "0" to "1".
    window.Form().CheckBoxIncludeMarketDay->setChecked(true);
    window.Form().CheckBoxNewOnly->setChecked(true);
    window.Form().BReload->click();
    ASSERT_TRUE(Sent(window, kSalesListCommand, before + 2)) << name;
    const QStringList sent = RequestsOf(kSalesListCommand).back().slotList;
    EXPECT_EQ(sent.mid(5, 2), (QStringList{"740493", "740493"})) << name;
    EXPECT_EQ(sent[14], "1") << name;
    window.close();
  }
}

TEST_F(DeliveryWindowsTest, OpeningASaleReloadsTheListOnlyAfterAnAcceptedCode) {
  std::vector<qint64> opened;
  bool accepted = false;
  // The hook stands in for the sale's window: it notes the ID and returns whether a code was
  // accepted. It reads accepted by reference, so the test can change the answer between two
  // clicks.
  TZRDeliveries window({[&](qint64 SaleID) {
                          opened.push_back(SaleID);
                          return accepted;
                        },
                        [] {}});
  window.SetToday(kToday);
  window.show();
  ASSERT_TRUE(Sent(window, kSalesListCommand, 1));
  window.Form().BOpen->click();  // no row chosen
  EXPECT_TRUE(opened.empty());
  window.Grid().SelectRow(0);
  window.Form().BOpen->click();
  // Gives a wrongly queued reload the chance to run before the count is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kSalesListCommand).size(), 1u);
  accepted = true;
  window.Grid().SelectRow(1);
  window.Form().BOpen->click();
  ASSERT_TRUE(Sent(window, kSalesListCommand, 2));
  EXPECT_EQ(opened, (std::vector<qint64>{880002, 880001}));
}

TEST_F(DeliveryWindowsTest, AFailedListLoadAlertsWithThePlatformsText) {
  // The reply must be set before show(), which is what starts the first load. The second slot is
  // the text the user gets to see.
  Sim().SetReply(kSalesListCommand, {"ERR", "Service closed"});
  TZRDeliveries window;
  window.show();
  ASSERT_TRUE(Sent(window, kSalesListCommand, 1));
  EXPECT_EQ(LastMessage(), (QStringList{"Service closed", "Alert"}));
}

TEST_F(DeliveryWindowsTest, ACodeClosesTheDeliveryOnlyWhenThePlatformAcceptsIt) {
  TZRDeliveryForm window(Hooks());
  OpenSale(window, 880001);
  ExpectSlots(RequestsOf(kDeliveryInfosCommand).back().slotList, 12, {{0, "880001"}});
  auto& ui = window.Form();
  EXPECT_EQ(ui.EditProductName->text(), "Palm oil 5 L");
  EXPECT_EQ(ui.EditSellerTelephone->text(), "+237 699 00 11 22");
  EXPECT_TRUE(ui.ImageNO->isVisible());
  EXPECT_TRUE(ui.PanelDelivery->isVisible());
  // Three pictures are asked for, in this order. Item 601 is also the one the viewer is given when
  // the product photo is clicked.
  EXPECT_EQ(pictures, (std::vector<std::pair<qint64, int>>{{1001, 1}, {1101, 1}, {601, 3}}));

  ui.BDelivery->click();  // empty code
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kDeliveryCodeCommand).empty());

  ui.EditDeliveryCode->setText("11111");
  ui.BDelivery->click();
  // A wrong code does reach the platform, unlike an empty one, and its refusal leaves the panel
  // open for another try.
  ASSERT_TRUE(Sent(window, kDeliveryCodeCommand, 1));
  EXPECT_EQ(LastMessage(), (QStringList{"Wrong code", "Alert"}));
  EXPECT_TRUE(ui.PanelDelivery->isVisible());
  EXPECT_FALSE(window.Validated());

  ui.EditDeliveryCode->setText("10442");  // the code on 880001's parcel
  ui.BDelivery->click();
  // The count is 2 because the refused code was the first request.
  ASSERT_TRUE(Sent(window, kDeliveryCodeCommand, 2));
  ExpectSlots(RequestsOf(kDeliveryCodeCommand).back().slotList, 12,
              {{0, "880001"}, {1, "10442"}, {2, "1001"}});
  EXPECT_EQ(LastMessage(), (QStringList{"Delivered", "Alert"}));
  EXPECT_TRUE(ui.ImageOk->isVisible());
  EXPECT_FALSE(ui.ImageNO->isVisible());
  EXPECT_FALSE(ui.PanelDelivery->isVisible());
  EXPECT_TRUE(window.Validated());
}

TEST_F(DeliveryWindowsTest, TheCodePanelShowsOnlyToOperatorsOnUndeliveredSales) {
  const struct {
    int operators;
    // The panel needs both conditions: 880002 is delivered, so even an operator gets no panel, and
    // 880001 shows it with the flag at 1 but not at 0.
    qint64 sale;
    bool panel, delivered;
  } cases[] = {{1, 880002, false, true}, {0, 880001, false, false}, {1, 880001, true, false}};
  for (const auto& c : cases) {
    core::Login().Identity.Edit(
        [&](core::TSessionIdentity& s) { s.zrdeliveryoperators = c.operators; });
    TZRDeliveryForm window(Hooks());
    OpenSale(window, c.sale);
    EXPECT_EQ(window.Form().PanelDelivery->isVisible(), c.panel) << c.sale;
    EXPECT_EQ(window.Form().ImageOk->isVisible(), c.delivered) << c.sale;
  }
}

TEST_F(DeliveryWindowsTest, AnUnknownSaleAlertsAndThePhotoOpensTheViewerOnceLoaded) {
  TZRDeliveryForm window(Hooks());
  QLabel* photo = window.Form().ImageProductPhoto;
  // The load itself completes, so OpenSale passes although the sale does not exist. With no sale
  // in the window, the click on the photo must not reach the viewer.
  OpenSale(window, 880009);
  EXPECT_EQ(LastMessage(), (QStringList{"Sale not found.", "Alert"}));
  QTest::mouseClick(photo, Qt::LeftButton);
  EXPECT_TRUE(viewer.empty());

  // The same window is used again, which shows that a failed load does not block a later one.
  OpenSale(window, 880001);
  QTest::mouseClick(photo, Qt::LeftButton);
  ASSERT_EQ(viewer.size(), 1u);
  EXPECT_EQ(viewer[0].ItemID, 601);
  EXPECT_EQ(viewer[0].PubID, 501);
  EXPECT_EQ(viewer[0].AccountID, 1001);
  EXPECT_EQ(viewer[0].ImageID, 8601);
}

class DeliveryPricesTest : public DeliveryWindowsTest {
 protected:
  // Expects the first load of the test and three bands, so a test that sets its own reply must
  // keep three rows. Slot 10 is "-1" here and carries the page number once one is chosen.
  void Open(TZRDeliveriesPrices& window) {
    window.show();
    ASSERT_TRUE(Sent(window, kWeightPricesCommand, 1));
    ExpectSlots(RequestsOf(kWeightPricesCommand)[0].slotList, 12, {{0, "1001"}, {10, "-1"}});
    ASSERT_EQ(window.Grid().Model().rowCount(), 3);
  }
};

TEST_F(DeliveryPricesTest, ANewBandIsSavedAsTypedAndTheListReloads) {
  TZRDeliveriesPrices window;
  Open(window);
  auto& ui = window.Form();
  ui.BNewWeigth->click();
  ui.EditTo->setText("5");
  ui.EditCost->setText("1500");
  ui.BSaveWeigth->click();
  // The second price request is the reload that follows the accepted save; the first came from
  // Open.
  ASSERT_TRUE(Sent(window, kWeightPricesCommand, 2));
  // Only the upper bound and the cost were typed. The leading "0" marks a new band, where a
  // modified one would carry its ID.
  EXPECT_EQ(RequestsOf(kWeightPriceSaveCommand).back().slotList,
            (QStringList{"0", "1001", "Demo Shop", "0", "5", "1500", "XAF", "0", "", "", "", ""}));
  EXPECT_FALSE(ui.PanelNewWeigth->isVisible());
}

TEST_F(DeliveryPricesTest, ASaveReloadsThePageShown) {
  // The demo's three bands, said to be one page of three.
  QStringList pages(25);
  pages[0] = "3";
  pages[1] = "1`2`3`";
  pages[2] = "0`5.5`20`";
  pages[3] = "5`20`50`";
  pages[4] = "1500`3000`7000`";
  pages[5] = "XAF`XAF`XAF`";
  pages[24] = "3";
  Sim().SetReply(kWeightPricesCommand, pages);
  TZRDeliveriesPrices window;
  Open(window);
  auto& pager = window.Grid().Pager();
  // Setting the index is followed by the pager's signal, and together they stand for a user's
  // click on page 2.
  pager.SetPageIndex(2);
  emit pager.clicked();
  ASSERT_TRUE(Sent(window, kWeightPricesCommand, 2));
  auto& ui = window.Form();
  ui.BNewWeigth->click();
  ui.EditTo->setText("5");
  ui.EditCost->setText("1500");
  ui.BSaveWeigth->click();
  ASSERT_TRUE(Sent(window, kWeightPricesCommand, 3));
  // Index 2 is the third request, the reload after the save. It must name page 2 again, not "-1"
  // as in the first load, or the user would be thrown back.
  EXPECT_EQ(RequestsOf(kWeightPricesCommand)[2].slotList.value(10), "2");
  EXPECT_EQ(pager.PageIndex(), 2);
}

TEST_F(DeliveryPricesTest, ModifyThenCancelThenNewCreatesABand) {
  TZRDeliveriesPrices window;
  Open(window);
  auto& ui = window.Form();
  window.Grid().SelectRow(1);
  ui.BModifyWeigth->click();
  EXPECT_EQ(window.WeigthID(), 2);
  EXPECT_EQ(ui.EditFrom->text(), "5.5");
  ui.BCancelWeigth->click();
  EXPECT_FALSE(ui.PanelNewWeigth->isVisible());
  ui.BNewWeigth->click();
  ui.BSaveWeigth->click();
  ASSERT_TRUE(Sent(window, kWeightPriceSaveCommand, 1));
  // Modify had set the ID to 2. If Cancel and New left it there, this save would overwrite band 2
  // instead of adding one.
  EXPECT_EQ(RequestsOf(kWeightPriceSaveCommand)[0].slotList[0], "0");
}

TEST_F(DeliveryPricesTest, ASaveChecksPrivilegesThenFieldsAndKeepsARefusedBand) {
  TZRDeliveriesPrices window;
  Open(window);
  auto& ui = window.Form();
  ui.BNewWeigth->click();
  // Taken away while the panel is already open, so the check has to happen at the save and not
  // only when the panel opens.
  SetProductPrivileges(0);
  ui.BSaveWeigth->click();
  EXPECT_EQ(LastMessage(),
            (QStringList{"You have no privileges for this operation...", "Information"}));
  SetProductPrivileges(1);
  ui.EditTo->clear();
  ui.BSaveWeigth->click();
  EXPECT_EQ(LastMessage(), (QStringList{"Field value missing...", "Alert"}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kWeightPriceSaveCommand).empty());

  Sim().SetReply(kWeightPriceSaveCommand, {"NO", "Bands overlap."});
  ui.EditTo->setText("5");
  ui.BSaveWeigth->click();
  ASSERT_TRUE(Sent(window, kWeightPriceSaveCommand, 1));
  EXPECT_EQ(LastMessage(), (QStringList{"Bands overlap.", "Alert"}));
  EXPECT_TRUE(ui.PanelNewWeigth->isVisible());
  // Still the single load from Open: a refused save must not reload the list, and the panel keeps
  // what was typed.
  EXPECT_EQ(RequestsOf(kWeightPricesCommand).size(), 1u);
}

}  // namespace
}  // namespace zr::market
