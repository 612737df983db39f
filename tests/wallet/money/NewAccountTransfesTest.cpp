// The transfer window offscreen against the simulator: the credit types
// loaded, the receiver picked, the checks before sending, the slots sent and
// each answer shown once.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_NewAccountTransfes.h"
#include "wallet/common/CreditTypes.h"
#include "wallet/money/TransferRequests.h"
#include "wallet/money/windows/NewAccountTransfes.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Drives the transfer window through its form fields and buttons, then compares the dialogs
// recorded and the requests the simulator received. SetUp grants both privilege pairs, prepares
// and shows the window, and waits until it is idle. A test then picks the receiver, types the
// amount and the code with Fill and clicks with Press, which returns once the window has settled.
// Messages and RequestsOf are read after that wait, so a late answer cannot be mistaken for no
// answer.
class NewAccountTransfesTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    Grant(1, 1);
    window = std::make_unique<TNewAccountTransfes>();
    window->Prepare();
    window->show();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  // The privileges live in core::Login(), outside the fixture, so what Grant set would still be
  // there for the next test unless it is cleared here. The window goes first, before the state it
  // works with.
  void TearDown() override {
    window.reset();
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    zr::test::AppsSimTest::TearDown();
  }
  // Each value goes to both the account and the user half, so a test turns a whole pair on or off:
  // Grant(0, 1) clears the two CanTransfer flags and leaves the two CanWithDraw flags set.
  static void Grant(int transfer, int withdraw) {
    core::Login().Privileges.Edit([&](core::TSessionPrivileges& p) {
      p.Account.CanTransfer = p.User.CanTransfer = transfer;
      p.Account.CanWithDraw = p.User.CanWithDraw = withdraw;
    });
  }
  Ui::TNewAccountTransfes& ui() { return window->Form(); }
  // The answer is queued before the click because the click is what asks for it. The picked name
  // and number come back later as request slots 3 and 7.
  void PickAliShop() {
    core::records::TAllResultType pick;
    pick.ResultBoolean = true;
    pick.ResultString = QStringLiteral("Ali Shop");
    pick.ResultInteger = 1042;
    Dialogs().QueueGetAccountName(pick);
    QTest::mouseClick(ui().BGetAccount, Qt::LeftButton);
  }
  void Fill(const char* amount, const char* code) {
    ui().EditAmount->setText(amount);
    ui().EditCode->setText(code);
  }
  // The order matters: the pool is drained first, then processEvents runs what the workers posted
  // to this thread, and the last wait covers work still open. A failed ASSERT in here leaves Press
  // but not the calling test, which runs on with the failure recorded.
  void Press() {
    QTest::mouseClick(ui().BTransfer, Qt::LeftButton);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }

  std::unique_ptr<TNewAccountTransfes> window;
};

TEST_F(NewAccountTransfesTest, ATransferGoesWithTheReceiverCurrencyAndCreditType) {
  EXPECT_EQ(RequestsOf(kCreditTypesCommand)[0].slotList,
            (QStringList{"1001", "0", "", "", "", "", ""}));
  EXPECT_EQ(ui().PopupBoxCreditType->currentText(), "Principal");
  EXPECT_TRUE(ui().EditCode->placeholderText().startsWith("Code (5 Digits) (default "));
  PickAliShop();
  EXPECT_EQ(ui().EditAccount->text(), "Ali Shop");
  Fill("2500", "95273");
  // findText gives -1 for a text that is not in the list, which would clear the choice and end in
  // "Select a currency." instead of a request.
  ui().ComboBoxCurrency->setCurrentIndex(ui().ComboBoxCurrency->findText("XAF"));
  Press();
  ASSERT_TRUE(WaitUntil([&] { return window->Validated(); }));
  const auto sent = RequestsOf(kTransferCommand);
  ASSERT_EQ(sent.size(), 1u);
  // The 32 slots start as null strings, which compare equal to empty ones, so just the filled
  // positions are listed below.
  QStringList expected(32);
  expected[0] = "1001", expected[1] = "Demo Shop", expected[2] = "demo";
  expected[3] = "Ali Shop", expected[4] = "2500", expected[5] = "XAF";
  expected[7] = "1042", expected[8] = "2001", expected[9] = "1";
  expected[10] = expected[11] = expected[14] = expected[26] = "0";
  expected[24] = "95273", expected[27] = "3";
  EXPECT_EQ(sent[0].slotList, expected);
  ASSERT_EQ(Messages().size(), 1u);  // shown once
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Transfer done.", "Server response"}));
  EXPECT_FALSE(window->isVisible());
  // The next opening starts without a receiver or a code.
  EXPECT_TRUE(ui().EditAccount->text().isEmpty());
  EXPECT_TRUE(ui().EditCode->text().isEmpty());
  // The window object outlives its closing, so the receiver has to be cleared along with the two
  // texts.
  EXPECT_EQ(window->ReceiverID(), 0);
}

TEST_F(NewAccountTransfesTest, RefusedInputsSendNothing) {
  PickAliShop();
  // Each row spoils one input and keeps the others valid, so the refusal can be traced to that
  // input. An empty message means the press must be refused silently, as for amount 0 and code 0.
  const struct {
    const char* name;
    int transfer, withdraw;
    const char* amount;
    const char* code;
    bool currency;
    QStringList message;
  } cases[] = {
      {"no transfer pair",
       0,
       1,
       "2500",
       "95273",
       true,
       {"You have no privileges for this operation...", "Information"}},
      {"amount 0", 1, 1, "0", "95273", true, {}},
      {"code 0", 1, 1, "2500", "0", true, {}},
      {"no currency", 1, 1, "2500", "95273", false, {"Select a currency.", "Information"}},
      {"no withdrawal pair",
       1,
       0,
       "2500",
       "95273",
       true,
       {"You have no privileges for this operation...", "Information"}},
  };
  for (const auto& c : cases) {
    // Forgets the dialogs of the row before, so the count of one message below belongs to this
    // row.
    Dialogs().Clear();
    Grant(c.transfer, c.withdraw);
    Fill(c.amount, c.code);
    // Index -1 leaves the box with no currency chosen.
    ui().ComboBoxCurrency->setCurrentIndex(c.currency ? 0 : -1);
    Press();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(Messages().empty()) << c.name;
    } else {
      ASSERT_EQ(Messages().size(), 1u) << c.name;
      EXPECT_EQ(Messages()[0].Texts, c.message) << c.name;
    }
  }
  // Checked after the loop, so one request from any row is enough to fail.
  EXPECT_TRUE(RequestsOf(kTransferCommand).empty());
}

TEST_F(NewAccountTransfesTest, NoCodeYetOffersTheChangeAndAWrongCodeIsTold) {
  PickAliShop();
  // The single "0" in the refusal table sends nothing, while "00000" gets a server response. The
  // check before sending therefore cannot go by the numeric value alone.
  Fill("2500", "00000");
  Press();
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("SelectAction").empty(); }));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction")[0].Texts,
            (QStringList{"No code yet.\r\n\r\nYES to update code now...", "Server response"}));
  // The offer is a question, recorded under SelectAction, so no plain message may appear beside
  // it.
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(window->isVisible());

  Fill("2500", "99999");
  Press();
  ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Wrong code", "Server response"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->Validated());
}

}  // namespace
}  // namespace zr::wallet
