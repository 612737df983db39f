// The recharge window offscreen against the simulator: the phone recharge
// joins calling code and number and counts down on success; the code
// recharge checks its privileges.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_NewRechargeCode.h"
#include "wallet/money/RechargeRequests.h"
#include "wallet/money/windows/NewRechargeCode.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Covers the two recharges of one window: a phone recharge, which sends at once, and a code
// recharge, which is refused until its privileges are granted. SetUp grants nothing, so the code
// test can show the refusal first and then grant and press again on the same open window. Each
// test clicks a button, waits, and then reads the recorded messages and requests.
class NewRechargeCodeTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    window = std::make_unique<TNewRechargeCode>();
    window->Prepare();
    window->show();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  void TearDown() override {
    window.reset();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    zr::test::AppsSimTest::TearDown();
  }
  Ui::TNewRechargeCode& ui() { return window->Form(); }
  // Waits for the pool, then runs the events posted to this thread, then waits for the window to
  // be idle. The click is left to the test.
  void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  std::unique_ptr<TNewRechargeCode> window;
};

TEST_F(NewRechargeCodeTest, ThePhoneRechargeCountsDownOnSuccess) {
  EXPECT_EQ(ui().EditAccount->text(), "Demo Shop");
  const int code = ui().ComboBoxTelCodes->findText("237");
  // Stops here if the calling code is not listed, since findText would have given -1 and cleared
  // the choice.
  ASSERT_GE(code, 0);
  ui().ComboBoxTelCodes->setCurrentIndex(code);
  ui().NumberBoxPhoneNumber->setText("99001122");
  ui().NumberBoxPhoneAmount->setText("5000");
  QTest::mouseClick(ui().BRechargeTelephone, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return window->Validated(); }));
  const auto sent = RequestsOf(kRechargePlaceCommand);
  ASSERT_EQ(sent.size(), 1u);
  // The number is the calling code followed directly by the typed digits: "237" and "99001122"
  // give "23799001122", with no plus sign or space.
  EXPECT_EQ(sent[0].slotList, (QStringList{"1001", "2001", "5000", "23799001122", "XAF", "71", "3",
                                           "", "", "", "", "", "", "", ""}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts[1], "Server response");
  // The second number is the countdown: 120 on success, against 0 for the wrong code in the next
  // test.
  EXPECT_EQ(Messages()[0].Numbers[1], 120);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(NewRechargeCodeTest, TheCodeRechargeNeedsTheRechargePrivileges) {
  ui().EditCode->setText("12345");
  QTest::mouseClick(ui().CornerButton1, Qt::LeftButton);
  Settle();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts,
            (QStringList{"You have no privileges for this operation...", "Information"}));
  EXPECT_TRUE(RequestsOf(kRechargeCodeCommand).empty());

  Dialogs().Clear();
  // Granted while the window is already open, so the privileges have to be read at the click and
  // not kept from when the window was built.
  core::Login().Privileges.Edit(
      [](core::TSessionPrivileges& p) { p.Account.CanRecharge = p.User.CanRecharge = 1; });
  ui().EditCode->setText("99999");
  QTest::mouseClick(ui().CornerButton1, Qt::LeftButton);
  Settle();
  ASSERT_EQ(RequestsOf(kRechargeCodeCommand).size(), 1u);
  EXPECT_EQ(RequestsOf(kRechargeCodeCommand)[0].slotList[4], "99999");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Wrong code", "Server response"}));
  EXPECT_EQ(Messages()[0].Numbers[1], 0);
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace zr::wallet
