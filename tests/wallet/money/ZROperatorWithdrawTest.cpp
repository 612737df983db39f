// The operator withdrawal offscreen against the simulator: the phone
// prefilled, the length checks, the confirmation and the slots sent, and the
// code left as typed after "NO-DEFAULT-CODE".
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "platform/settings/RegionalSettings.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_ZROperatorWithdraw.h"
#include "wallet/money/WithdrawRequests.h"
#include "wallet/money/windows/ZROperatorWithdraw.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Tests a withdrawal that passes length checks and a confirmation question before it is sent.
// SetUp puts the regional settings, the alert number and the privileges in place before the window
// is prepared, because the prefilled phone and the formatted amount depend on them. Answers to the
// questions are queued before Press, since the click sets off the asking, and are used up in the
// order queued. Press then waits for the window to settle before requests and dialogs are read.
class ZROperatorWithdrawTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    saved = settings::Regional();
    settings::SetRegional(settings::FormatSettings::Invariant());
    core::Login().Alerts.Edit(
        [](core::TSessionAlerts& a) { a.SMSAlertNumberUser = "237699001122"; });
    core::Login().Privileges.Edit(
        [](core::TSessionPrivileges& p) { p.Account.CanWithDraw = p.User.CanWithDraw = 1; });
    window = std::make_unique<TZROperatorWithdraw>();
    window->Prepare();
    window->show();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  // Undoes the shared state SetUp changed, privileges and regional settings, after the window that
  // works with it is destroyed.
  void TearDown() override {
    window.reset();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    settings::SetRegional(saved);
    zr::test::AppsSimTest::TearDown();
  }
  Ui::TZROperatorWithdraw& ui() { return window->Form(); }
  void Fill(const char* amount, const char* phone, const char* code) {
    ui().EditAmount->setText(amount);
    ui().EditPhoneNumber->setText(phone);
    ui().EditCode->setText(code);
  }
  // Processing events between the two waits lets results posted by the pool reach the window.
  // Without queued answers the confirmation counts as a No, so Press then ends without a request.
  void Press() {
    QTest::mouseClick(ui().BValidate, Qt::LeftButton);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  settings::FormatSettings saved;
  std::unique_ptr<TZROperatorWithdraw> window;
};

TEST_F(ZROperatorWithdrawTest, TheConfirmedWithdrawalGoesToTheFirstOperator) {
  // The session holds "237699001122", of which the last eight digits are kept, matching the eight
  // the length check asks for.
  EXPECT_EQ(ui().EditPhoneNumber->text(), "99001122");
  EXPECT_EQ(ui().PopupBoxOperator->currentText(), "ZR Wallet");
  Fill("1500", "12345678", "95273");
  Dialogs().QueueSelectAction(true);
  Press();
  ASSERT_TRUE(WaitUntil([&] { return window->Validated(); }));
  // The question shows the amount formatted as "1,500.0", while the request below carries "1500"
  // as typed.
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"Do you confirm the withdrawal of [1,500.0] to phone number [12345678]?",
                         "Confirmation"}));
  const auto sent = RequestsOf(kWithdrawCommand);
  ASSERT_EQ(sent.size(), 1u);
  // The expected slots come from the same builder, so this checks the values the window hands over
  // and not the slot layout itself.
  EXPECT_EQ(sent[0].slotList,
            OperatorWithdrawSlots(core::Login().Identity.Get(),
                                  {"ZR Wallet", "71", "XAF", "1500", "12345678", "95273"}));
  EXPECT_EQ(Messages().back().Texts, (QStringList{"Withdrawal sent.", "Server response"}));
}

TEST_F(ZROperatorWithdrawTest, BadLengthsAndANoAreStoppedBeforeSending) {
  // Seven phone digits and then a four-digit code fail the length checks. The third row has valid
  // lengths and gets as far as the question, where no answer is queued.
  const struct {
    const char *phone, *code;
    QStringList message;
  } cases[] = {
      {"1234567", "95273", {"Check phone number..., must be 8 digits", "Information"}},
      {"12345678", "1234", {"Code must be 5 digits...", "Information"}},
      {"12345678", "95273", {}},  // the confirmation answered No
  };
  for (const auto& c : cases) {
    Dialogs().Clear();
    Fill("1500", c.phone, c.code);
    Press();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Messages().empty());
      // Exactly one question shows that this row passed the length checks and was stopped by the
      // answer, not earlier.
      EXPECT_EQ(Dialogs().CallsOf("SelectAction").size(), 1u);
    } else {
      ASSERT_EQ(Messages().size(), 1u) << c.phone;
      EXPECT_EQ(Messages()[0].Texts, c.message);
    }
  }
  EXPECT_TRUE(RequestsOf(kWithdrawCommand).empty());
}

TEST_F(ZROperatorWithdrawTest, NoCodeYetOffersTheChangeAndCopiesNothingIntoTheCode) {
  Fill("1500", "12345678", "00000");
  Dialogs().QueueSelectAction(true);   // confirm
  Dialogs().QueueSelectAction(false);  // do not change the code now
  Press();
  // The second question depends on the server's answer to the first request, so the test waits for
  // two calls and not just for any.
  ASSERT_TRUE(WaitUntil([&] { return Dialogs().CallsOf("SelectAction").size() == 2u; }));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[1].Texts[0],
            "No code yet.\r\n\r\nYES to update code now...");
  // Refusing the change must leave the typed code alone, and the window stays open for another
  // try.
  EXPECT_EQ(ui().EditCode->text(), "00000");
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace zr::wallet
