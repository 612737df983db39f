// The three bill lists offscreen against the simulator: the published list's
// editor, delete and import, the optional filter groups, and what a failed
// load shows in each.
#include <gtest/gtest.h>

#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/wallet/RecordingCrmNeighbours.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_AccountBillsPayments.h"
#include "ui_AccountBillsSettled.h"
#include "ui_PublishedBills.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/bills/windows/AccountBillsPayments.h"
#include "wallet/bills/windows/AccountBillsSettled.h"
#include "wallet/bills/windows/BillWindows.h"
#include "wallet/bills/windows/PublishedBills.h"

namespace zr::wallet {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// A fixed day keeps the day numbers in the expected slots independent of the clock.
const QDate kBillListToday(2024, 3, 15);

class BillListWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.DefaultCurrency = "XAF"; });
    // Publishing is granted to both the account and the user, so the tests can use the new, open,
    // delete and import buttons.
    core::Login().Privileges.Edit(
        [](core::TSessionPrivileges& p) { p.Account.CanPublishBill = p.User.CanPublishBill = 1; });
    neighbours::SetBillEditor(editor);
    neighbours::SetCsvImporter(importer);
  }
  void TearDown() override {
    // The editor and importer are removed and the bill windows released while the base fixture is
    // still standing. It goes last because the windows work on its session and simulator.
    neighbours::SetBillEditor({});
    neighbours::SetCsvImporter({});
    ReleaseBillWindows();
    zr::test::AppsSimTest::TearDown();
  }
  // Waits for an idle window and an exact number of requests. The count covers the whole test and
  // not one window, so one load too many makes the wait fail just as a missing one does.
  template <class Window>
  bool Loads(Window& window, const char* command, size_t count) {
    return WaitUntil([&] { return !window.Busy() && RequestsOf(command).size() == count; });
  }
  void OpenPublished(TPublishedBills& window) {
    // The day must be set before the window is shown, because showing it starts the first load
    // with dates taken from it.
    window.SetToday(kBillListToday);
    window.show();
    ASSERT_TRUE(Loads(window, kBillsListCommand, 1));
    ASSERT_EQ(window.Grid().Model().rowCount(), 2);
  }
  // Keeps only the text and the caption of the latest message. The list is empty when no message
  // was shown.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }

  std::shared_ptr<test::TRecordingBillEditor> editor =
      std::make_shared<test::TRecordingBillEditor>();
  std::shared_ptr<test::TRecordingCsvImporter> importer =
      std::make_shared<test::TRecordingCsvImporter>();
};

TEST_F(BillListWindowsTest, ThePublishedListSendsTheExpiryOnlyWhileActive) {
  TPublishedBills window;
  OpenPublished(window);
  ExpectSlots(RequestsOf(kBillsListCommand)[0].slotList, 15,
              {{0, "1001"}, {1, "XAF"}, {2, "740473"}, {3, "740493"}, {12, "-1"}});
  // Newest first: Kofi Market's bill of 2 March, then Ali Shop's of 1 March.
  EXPECT_EQ(window.Grid().Model().Cell(0, 3), "8,000.0");
  EXPECT_EQ(window.Grid().Model().Cell(0, 12), "n/a");
  EXPECT_EQ(window.Grid().Model().Cell(1, 12), "250");
  // The expiry period goes out only with this box checked: the start then fills slot 4. The end
  // does not read as a date and is sent as "-1" in slot 5, without holding back the load.
  window.Form().CheckBoxActiveExpiry->setChecked(true);
  window.Form().EditExpiryEnd->setText("not a date");
  window.Form().BLoad->click();
  ASSERT_TRUE(Loads(window, kBillsListCommand, 2));
  const QStringList sent = RequestsOf(kBillsListCommand)[1].slotList;
  EXPECT_EQ(sent[4], "740493");
  EXPECT_EQ(sent[5], "-1");
}

TEST_F(BillListWindowsTest, TheEditorOpensNewOrTheChosenBillAndASaveReloads) {
  TPublishedBills window;
  OpenPublished(window);
  window.Form().BOpen->click();  // no row chosen
  // The fake editor answers that the bill was saved, and that answer is what triggers the second
  // load.
  editor->Saved = true;
  window.Form().BNew->click();
  ASSERT_TRUE(Loads(window, kBillsListCommand, 2));
  editor->Saved = false;
  window.Grid().SelectRow(0);
  window.Form().BOpen->click();
  // A new bill is opened with id 0 and the chosen one with its own id, 7. The first click on BOpen
  // left no call, as no row was chosen.
  EXPECT_EQ(editor->Calls, (std::vector<qint64>{0, 7}));
  // Gives an unwanted reload the chance to start before the requests are counted. The editor
  // closed without saving, so there must still be two.
  QCoreApplication::processEvents();
  EXPECT_EQ(RequestsOf(kBillsListCommand).size(), 2u);
}

TEST_F(BillListWindowsTest, DeletingAsksWithTheCustomerAndShowsTheAnswer) {
  // `loads` counts this window's own loads: 2 is the opening plus the reload after "OK", 1 means
  // no reload. An answer that is neither "OK" nor "NO" shows no message at all.
  const struct {
    QStringList reply;
    size_t loads;
    QStringList message;
  } cases[] = {{{"OK", "Bill deleted."}, 2, {"Bill deleted.", "Server response"}},
               {{"NO", "The bill has payments."}, 1, {"The bill has payments.", "Server response"}},
               {{"ERR", "odd"}, 1, {}}};
  for (const auto& c : cases) {
    Sim().SetReply(kDeleteBillCommand, c.reply);
    // Without this, the "ERR" case would find the message of the case before it.
    Dialogs().Clear();
    TPublishedBills window;
    // The simulator keeps the requests of the earlier cases, so each case counts from here.
    const size_t before = RequestsOf(kBillsListCommand).size();
    window.SetToday(kBillListToday);
    window.show();
    ASSERT_TRUE(Loads(window, kBillsListCommand, before + 1));
    window.Grid().SelectRow(0);
    // The answer to the confirmation has to be queued before the click that asks for it.
    Dialogs().QueueSelectAction(true);
    window.Form().BDelete->click();
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
    ASSERT_TRUE(Loads(window, kBillsListCommand, before + c.loads));
    EXPECT_EQ(Dialogs().CallsOf("SelectAction").at(0).Texts.at(0),
              "Do you confirm the delete of the bill of [Kofi Market]");
    ExpectSlots(RequestsOf(kDeleteBillCommand).back().slotList, 5, {{0, "7"}});
    EXPECT_EQ(LastMessage(), c.message) << c.reply.join("|").toStdString();
  }
}

TEST_F(BillListWindowsTest, TheImportOffersTheBillFieldsAndReloadsOnlyWhenItRan) {
  core::Login().Locations.Edit(
      [](core::TSessionLocations& l) { l.ZRClientResidentLocationInfos.AREACODE = "237"; });
  TPublishedBills window;
  OpenPublished(window);
  window.Form().BImports->click();
  // The first import reported that nothing was imported and the second reports success. Two loads
  // in all, the opening and one reload, show that only the second refreshed the list.
  importer->Imported = true;
  window.Form().BImports->click();
  ASSERT_TRUE(Loads(window, kBillsListCommand, 2));
  ASSERT_EQ(importer->Calls.size(), 2u);
  const auto& call = importer->Calls[0];
  EXPECT_EQ(call.Fields.size(), 22);
  // Defaults runs parallel to Fields, so a default is found at its field's position. The date
  // carries no leading zeros.
  EXPECT_EQ(call.Defaults.at(call.Fields.indexOf("BillDate")), "15/3/2024");
  EXPECT_EQ(call.Defaults.at(call.Fields.indexOf("Amount")), "0");
  EXPECT_EQ(call.Defaults.at(call.Fields.indexOf("Currency")), "XAF");
  EXPECT_EQ(call.Defaults.at(call.Fields.indexOf("CountryPhoneCode")), "237");
  EXPECT_EQ(call.ImportID, 4);
  EXPECT_EQ(call.HeaderID, 0);
  EXPECT_FALSE(call.Override);
}

// The list adds its pager after the window's buttons are made: Tab still goes
// from the list to its pages, then on to "New Payment" and round to the header.
TEST_F(BillListWindowsTest, TabGoesFromTheListToItsPagerThenOn) {
  zr::test::TKeyboardDriver keyboard;
  // Three pages, so that the pager shows.
  Sim().SetReply(
      kBillsPaymentsCommand,
      {"2", "Ali Shop`Kofi Market`", "CT-2024-01`CT-2024-02`", "INV-7`INV-8`", "12500.50`8000`",
       "12500.5`0`", "1/3/2024`2/3/2024`", "31/3/2024`15/4/2024`", "5000`8000`", "XAF`XAF`",
       "15/3/2024`14/3/2024`", "1/3/2024 8:00:00`2/3/2024 9:00:00`", "March electricity`Stock`",
       "Eneo Power`Demo Shop`", "5000000001`7`", "3"});
  // The reply set above is laid out by column: the row count, then one slot per column with a
  // backtick after each row's value, and the page count last.
  TAccountBillsPayments paid;
  paid.SetToday(kBillListToday);
  ASSERT_TRUE(zr::test::TKeyboardDriver::Open(paid));
  ASSERT_TRUE(Loads(paid, kBillsPaymentsCommand, 1));
  // A hidden pager takes no focus, so the walk below would prove nothing without this check.
  ASSERT_TRUE(paid.Grid().Pager().isVisible());
  paid.findChild<QTableView*>()->setFocus(Qt::TabFocusReason);
  QStringList walked;
  // The limit of 8 ends the walk when the button is never reached, and the checks below then fail
  // with the list of stops.
  for (int i = 0; i < 8 && zr::test::TKeyboardDriver::Focused() != "BNewPayBill"; ++i) {
    zr::test::TKeyboardDriver::Press(Qt::Key_Tab);
    walked << zr::test::TKeyboardDriver::Focused();
  }
  // The first stop after the list must lie inside the pager, whichever of its controls that is.
  EXPECT_TRUE(paid.Grid().Pager().isAncestorOf(paid.findChild<QWidget*>(walked.value(0))))
      << walked.join(", ").toStdString();
  EXPECT_EQ(walked.last(), "BNewPayBill") << walked.join(", ").toStdString();
  // And round again to the header, the first stop Qt made.
  QStringList round;
  for (int i = 0; i < 40 && zr::test::TKeyboardDriver::Focused() != "BMinimize"; ++i) {
    zr::test::TKeyboardDriver::Press(Qt::Key_Tab);
    round << zr::test::TKeyboardDriver::Focused();
  }
  // Exactly two stops are expected, so a control slipping in between would fail the test as well.
  EXPECT_EQ(round, (QStringList{"SwitchClose", "BMinimize"}));
}

TEST_F(BillListWindowsTest, PaidAndSettledSendTheirFiltersAndFailDifferently) {
  TAccountBillsPayments paid;
  paid.SetToday(kBillListToday);
  paid.show();
  ASSERT_TRUE(Loads(paid, kBillsPaymentsCommand, 1));
  ExpectSlots(
      RequestsOf(kBillsPaymentsCommand)[0].slotList, 32,
      {{0, "1001"}, {1, "XAF"}, {2, "740473"}, {3, "740493"}, {9, "1"}, {12, "-1"}, {13, "100"}});
  EXPECT_EQ(paid.Grid().Model().Cell(0, 0), "Eneo Power");
  EXPECT_EQ(paid.Grid().Model().Cell(0, 10), "15/3/2024");

  TAccountBillsSettled settled;
  settled.SetToday(kBillListToday);
  settled.SetNewOnly(true);
  settled.Form().CheckBoxBillPeriod->setChecked(true);
  // This window is never shown, so the explicit call makes its first and only load so far.
  settled.ActionLoad();
  ASSERT_TRUE(Loads(settled, kBillsSettledCommand, 1));
  // With the bill period checked, slots 10 and 11 carry a date range of their own, here equal to
  // the one in slots 2 and 3.
  ExpectSlots(RequestsOf(kBillsSettledCommand)[0].slotList, 32,
              {{0, "1001"},
               {2, "740473"},
               {3, "740493"},
               {9, "1"},
               {10, "740473"},
               {11, "740493"},
               {12, "-1"},
               {14, "1"},
               {15, "100"}});
  EXPECT_EQ(settled.Grid().Model().Cell(0, 13), "PAY-7");
  // Taken while the simulator still answers, to compare with the list after a failed load.
  const int shown = settled.Grid().Model().rowCount();

  Sim().Stop();
  settled.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !settled.Busy(); }));
  // The settled list fails silently and keeps its rows. This has to be checked before the paid
  // list is loaded, since that failure does show a message.
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  EXPECT_EQ(settled.Grid().Model().rowCount(), shown);
  paid.Form().BLoad->click();
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  EXPECT_EQ(LastMessage().value(1), "Alert");
}

}  // namespace
}  // namespace zr::wallet
