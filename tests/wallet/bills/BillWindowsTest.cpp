// The bill payment, the bill search and the direct payment offscreen against
// the simulator: what each sends, the checks before paying, and how an
// answer or a dropped connection ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "apps/common/windows/PagedGrid.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_BillPay.h"
#include "ui_BillPayDirect.h"
#include "ui_SearchBill.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/bills/windows/BillPay.h"
#include "wallet/bills/windows/BillPayDirect.h"
#include "wallet/bills/windows/BillWindows.h"
#include "wallet/bills/windows/SearchBill.h"

namespace zr::wallet {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

class BillWindowsTest : public zr::test::AppsSimTest {
 protected:
  // The base fixture is set up first and the login edited afterwards, so these values are the ones
  // the windows see.
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) {
      s.DefaultCurrency = "XAF";
      s.AccountType = 1;
    });
    SetPayBill(1);
  }
  // Undoes the setup in reverse: the bill windows are released while the base fixture is still
  // standing.
  void TearDown() override {
    ReleaseBillWindows();
    zr::test::AppsSimTest::TearDown();
  }
  // Gives the account and the user the same right, so 0 withdraws both at once and 1 grants both.
  static void SetPayBill(int granted) {
    core::Login().Privileges.Edit([granted](core::TSessionPrivileges& p) {
      p.Account.CanPayBill = p.User.CanPayBill = granted;
    });
  }
  // The last message box: its text and title.
  QStringList LastMessage() {
    // Returns an empty list when no box was shown yet, which lets a wait poll it from the start.
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts.mid(0, 2);
  }
  // A bill payment window with its bill and operators shown.
  void PrepareBill(TBillPay& window, qint64 bill) {
    window.Prepare(bill);
    window.show();
    // The operators arrive by a request of their own, so both conditions are awaited. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(
        WaitUntil([&] { return !window.Busy() && window.Form().PopupBoxOperator->count() == 2; }));
  }
};

TEST_F(BillWindowsTest, ABillAboveThirtyTwoBitsIsShownAndPaidWhole) {
  TBillPay window;
  PrepareBill(window, 5000000001);
  ExpectSlots(RequestsOf(kBillInfosCommand).back().slotList, 12, {{0, "5000000001"}});
  ExpectSlots(RequestsOf("ACCOUNT_LOAD_FINANCIALS_OPERATORS").back().slotList, 7,
              {{0, "1001"}, {1, "1"}});
  // One amount in two forms: the editable field has no thousands separator, while the balance is
  // grouped for reading as "12,500.5".
  EXPECT_EQ(window.Form().EditToPay->text(), "12500.5");
  EXPECT_EQ(window.Form().EditBalance->text(), "12,500.5");
  EXPECT_EQ(window.Form().EditCustomerName->text(), "Ali Shop");
  EXPECT_TRUE(window.Form().CheckBoxPublished->isChecked());

  // The first operator supplies both the "71" in slot 6 and the "XAF" in slot 7 of the payment
  // below.
  window.Form().PopupBoxOperator->setCurrentIndex(0);
  window.Form().BValidate->click();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  ExpectSlots(RequestsOf(kBillPaymentCommand).back().slotList, 32,
              {{0, "1001"},
               {1, "5000000001"},
               {2, "12500.5"},
               {3, "demo"},
               {4, "2001"},
               {6, "71"},
               {7, "XAF"}});
  // A paid bill ends with the thank-you message and a hidden window; a refused one, tested further
  // down, stays open.
  const auto shown = Dialogs().CallsOf("ShowMessage").back();
  EXPECT_EQ(shown.Texts.mid(0, 2), (QStringList{"Bill paid. Thank you.", "Server response"}));
  EXPECT_EQ(shown.Numbers.at(1), 120);
  EXPECT_FALSE(window.isVisible());
}

// Every bill field is shown for reading: the window opens in the operators,
// and Enter there pays.
TEST_F(BillWindowsTest, TheKeyboardStartsInTheOperatorAndEnterPays) {
  // Here the window is opened through the keyboard driver instead of the usual helper, because the
  // test depends on where the focus lands.
  zr::test::TKeyboardDriver keyboard;
  TBillPay window;
  window.Prepare(5000000001);
  ASSERT_TRUE(zr::test::TKeyboardDriver::Open(window));
  ASSERT_TRUE(
      WaitUntil([&] { return !window.Busy() && window.Form().PopupBoxOperator->count() == 2; }));
  EXPECT_EQ(QApplication::focusWidget(), window.Form().PopupBoxOperator);
  window.Form().PopupBoxOperator->setCurrentIndex(0);
  zr::test::TKeyboardDriver::Press(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  // Exactly one request: a single Enter must not pay the bill twice.
  EXPECT_EQ(RequestsOf(kBillPaymentCommand).size(), 1u);
}

TEST_F(BillWindowsTest, APaymentIsRefusedBeforeSendingWhenAStepIsMissing) {
  // Each case spoils one condition and leaves the other two in order: the bill, the right to pay,
  // or the operator, where index -1 means none chosen. The three messages differ, so one left over
  // from the previous case cannot pass for the expected one.
  const struct {
    const char* name;
    qint64 bill;
    int privilege;
    int chosen;
    QStringList message;
  } cases[] = {
      {"nothing to pay", 7, 1, 0, {"[Invalid amount to pay...", "Information"}},
      {"no privilege",
       5000000001,
       0,
       0,
       {"You have no privileges for this operation...", "Information"}},
      {"no operator", 5000000001, 1, -1, {"Select a financial operator.", "Information"}},
  };
  for (const auto& c : cases) {
    // Set on every pass, since the case without the right would otherwise leave it withdrawn for
    // the next one.
    SetPayBill(c.privilege);
    TBillPay window;
    PrepareBill(window, c.bill);
    window.Form().PopupBoxOperator->setCurrentIndex(c.chosen);
    window.ActionPayBill();
    EXPECT_EQ(LastMessage(), c.message) << c.name;
    // Checked straight after the call, without waiting: a refusal must not leave a request under
    // way.
    EXPECT_FALSE(window.Busy()) << c.name;
  }
  // Counted once after the loop, so it covers all the cases together.
  EXPECT_TRUE(RequestsOf(kBillPaymentCommand).empty());
}

TEST_F(BillWindowsTest, ARefusedPaymentShowsTheReasonAndKeepsTheWindowOpen) {
  // Replaces the simulator's own answer to this command. The second slot is the text the user gets
  // to read.
  Sim().SetReply(kBillPaymentCommand, {"NO-DEFAULT-CODE", "Set your financial code first."});
  TBillPay window;
  PrepareBill(window, 5000000001);
  window.Form().PopupBoxOperator->setCurrentIndex(1);
  window.ActionPayBill();
  // Validated stays false after a refusal, so the end of the attempt is recognised by the message
  // and the idle window.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && !LastMessage().isEmpty(); }));
  EXPECT_EQ(LastMessage(), (QStringList{"Set your financial code first.", "Server response"}));
  EXPECT_FALSE(window.Validated());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(BillWindowsTest, TheSearchSendsItsTextAndPagesAndClearsWithTheText) {
  TSearchBill window;
  QList<qint64> paid;
  TBillOpeners openers;
  // The comma operator records the bill and then returns true, telling the window that the opener
  // did its work.
  openers.PayBill = [&paid](qint64 bill) { return paid << bill, true; };
  window.SetOpeners(openers);
  window.show();
  // The search button appears only once there is text to search for.
  EXPECT_FALSE(window.Form().BSearch->isVisible());
  window.Form().EditSearchBill->setText("INV");
  EXPECT_TRUE(window.Form().BSearch->isVisible());
  window.Form().BSearch->click();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && window.Grid().Model().rowCount() == 3; }));
  ExpectSlots(RequestsOf(kBillsReferenceCommand).back().slotList, 15,
              {{0, "INV"}, {9, "1"}, {12, "-1"}});
  EXPECT_EQ(window.Grid().Model().Cell(0, 0), "Eneo Power");
  // Newest first: December's electricity, then Demo Shop's own bills.
  EXPECT_EQ(window.Grid().Model().Cell(0, 4), "15,000.0");
  EXPECT_EQ(window.Grid().Model().Cell(2, 13), "0.0");
  core::windows::TFormButtons& pager = window.Grid().Pager();
  EXPECT_EQ(pager.DisplayText(), "1 / 3 Pages.");

  window.Grid().SelectRow(0);
  window.Form().BPayBill->click();
  // The opener receives the identifier of the selected row, again one too large for 32 bits.
  EXPECT_EQ(paid, QList<qint64>{5000000030});
  // The search is sent a second time after the opener returned, so the page request below is the
  // third.
  ASSERT_TRUE(
      WaitUntil([&] { return !window.Busy() && RequestsOf(kBillsReferenceCommand).size() == 2; }));

  // The index is set before the click is emitted because the click is what sends the page: slot 12
  // then holds "2", where the first search had "-1".
  pager.SetPageIndex(2);
  emit pager.clicked();
  ASSERT_TRUE(
      WaitUntil([&] { return !window.Busy() && RequestsOf(kBillsReferenceCommand).size() == 3; }));
  EXPECT_EQ(RequestsOf(kBillsReferenceCommand).back().slotList[12], "2");

  window.Form().EditSearchBill->clear();
  // Checked without waiting, as clearing the text empties the grid at once and needs no answer.
  EXPECT_EQ(window.Grid().Model().rowCount(), 0);
  // isVisibleTo asks about the pager's own state relative to the window, whether or not the window
  // itself is on screen.
  EXPECT_FALSE(pager.isVisibleTo(&window));
}

TEST_F(BillWindowsTest, ASearchWithoutRowsSaysTheBillWasNotFound) {
  // This is a valid answer with zero rows, not a failed request, so the alert must come from the
  // empty result.
  Sim().SetReply(kBillsReferenceCommand,
                 {"0", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "0"});
  TSearchBill window;
  window.show();
  window.Form().EditSearchBill->setText("INV-7");
  window.Form().BSearch->click();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && !LastMessage().isEmpty(); }));
  EXPECT_EQ(LastMessage(),
            (QStringList{"Bill not found. Check the bill number or cantract.", "Alert"}));
  EXPECT_EQ(window.Grid().Model().rowCount(), 0);
}

// Adds opening and filling the direct payment window to the login and rights prepared by the
// parent fixture.
class BillPayDirectTest : public BillWindowsTest {
 protected:
  void Open(TBillPayDirect& window) {
    // The day is fixed before the window is prepared, so the dates sent can be compared with
    // 15/3/2024 whenever the test runs.
    window.SetToday(QDate(2024, 3, 15));
    window.Prepare();
    window.show();
    // Two lists are loaded, three bill operators and two financial ones; both must be there before
    // a choice can be made.
    ASSERT_TRUE(WaitUntil([&] {
      return !window.Busy() && window.Form().PopupBoxBillsOperators->count() == 3 &&
             window.Form().PopupBoxFinancialOperators->count() == 2;
    }));
  }
  // Leaves the bill operator and the customer name as the window has them, and picks the first
  // financial operator.
  static void Fill(TBillPayDirect& window, const QString& number, const QString& amount) {
    window.Form().EditReference->setText("R1");
    window.Form().EditBillNumber->setText(number);
    window.Form().EditToPay->setText(amount);
    window.Form().PopupBoxFinancialOperators->setCurrentIndex(0);
  }
};

TEST_F(BillPayDirectTest, TheFirstBillOperatorIsPaidWithItsColumns) {
  TBillPayDirect window;
  Open(window);
  // The customer name is filled in by the window itself, while the prompt and the description suit
  // the bill operator selected at the start.
  EXPECT_EQ(window.Form().EditCustomerName->text(), "Demo Shop");
  EXPECT_EQ(window.Form().EditReference->placeholderText(), "Contract number");
  EXPECT_TRUE(window.Form().TextDescription->text().startsWith("Pay your electricity bill"));
  ExpectSlots(RequestsOf(kBillsOperatorsCommand).back().slotList, 7, {{0, "1001"}, {1, "1"}});
  Fill(window, "N1", "2000");
  window.ActionPayBill();
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  // Slots 9 and 12 come from the bill operator and slot 10 from the financial one, so the two
  // choices must not be mixed up.
  ExpectSlots(RequestsOf(kBillDirectPaymentCommand).back().slotList, 22,
              {{0, "1001"},
               {1, "Demo Shop"},
               {2, "Demo Shop"},
               {3, "R1"},
               {4, "N1"},
               {5, "2000"},
               {6, "15/3/2024"},
               {7, "15/3/2024"},
               {8, "2000"},
               {9, "ENEO"},
               {10, "71"},
               {12, "ENEO-1"}});
  EXPECT_GT(window.BillID(), 5000000030);  // a bill of its own, after the demo's
  EXPECT_FALSE(window.isVisible());
}

TEST_F(BillPayDirectTest, TodayTravelsInThePlatformsFormOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    // Declared before the window, so the window is built under this locale and destroyed before
    // the pin is.
    zr::test::TPinnedRegional pinned(locale);
    TBillPayDirect window;
    Open(window);
    Fill(window, "N1", "2000");
    window.ActionPayBill();
    ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
    // The simulator's record grows with each pass; the last entry is the one this pass sent.
    const QStringList sent = RequestsOf(kBillDirectPaymentCommand).back().slotList;
    EXPECT_EQ(sent.mid(6, 2), (QStringList{"15/3/2024", "15/3/2024"}))
        << locale.name().toStdString();
  }
}

TEST_F(BillPayDirectTest, MissingFieldsAndAZeroAmountSendNothing) {
  // An empty amount and a zero amount are told apart: the first counts as a missing field, the
  // second as an invalid amount.
  const struct {
    const char* number;
    const char* amount;
    QStringList message;
  } cases[] = {{"", "2000", {"Field value missing...", "Alert"}},
               {"N1", "", {"Field value missing...", "Alert"}},
               {"N1", "0", {"[Invalid amount to pay...", "Information"}}};
  TBillPayDirect window;
  Open(window);
  // The same window serves all cases, because a refusal keeps it usable and Fill overwrites the
  // number and the amount.
  for (const auto& c : cases) {
    Fill(window, c.number, c.amount);
    window.ActionPayBill();
    EXPECT_EQ(LastMessage(), c.message) << c.number << "/" << c.amount;
  }
  EXPECT_TRUE(RequestsOf(kBillDirectPaymentCommand).empty());
}

TEST_F(BillPayDirectTest, FailedLoadsLeaveTheWindowUsable) {
  TBillPayDirect window;
  // Stopped before the window is prepared, so neither list of operators can load.
  Sim().Stop();
  window.Prepare();
  // A failed load must end the busy state too; otherwise this wait would run out.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  Fill(window, "N1", "2000");
  window.ActionPayBill();
  EXPECT_FALSE(window.Busy());
  // Choosing index 0 in an empty list selects nothing, so the payment stops at the missing
  // financial operator although the number and amount are filled in.
  EXPECT_EQ(LastMessage(), (QStringList{"Select a financial operator.", "Information"}));
}

}  // namespace
}  // namespace zr::wallet
