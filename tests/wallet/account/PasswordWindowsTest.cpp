// The password change window and the code check dialog offscreen against
// the simulator: what is refused before sending, what is sent, and what each
// answer does to the window and the session.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/OwnFrame.h"
#include "ui_ChangePassword.h"
#include "ui_GetCode.h"
#include "wallet/account/PasswordRequests.h"
#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/GetCode.h"

namespace zr::wallet {
namespace {

using core::neighbours::TPasswordTab;
using zr::test::WaitUntil;

class PasswordWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.ReInitializePassword = 1; });
  }
  void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
  int ReInitialize() { return core::Login().Identity.Get().ReInitializePassword; }
  std::vector<core::windows::TDialogCall> Messages() { return Dialogs().CallsOf("ShowMessage"); }
};

void Type(QLineEdit* old, QLineEdit* next, QLineEdit* retype, const char* o, const char* n,
          const char* r) {
  old->setText(o);
  next->setText(n);
  retype->setText(r);
}

TEST_F(PasswordWindowsTest, TheLoginChangeChecksTheRetypeThenSendsAndClosesOnOk) {
  TChangePassword window;
  window.SelectTab(TPasswordTab::Login);
  window.show();
  auto& ui = window.Form();
  // The demo user's own password: the platform checks it and takes a new one of 6 or more.
  Type(ui.EditOld, ui.EditNew, ui.EditNewRetype, "demo-pass", "Bb1234", "bb1234");
  QTest::mouseClick(ui.BCreate, Qt::LeftButton);
  Settle();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Inconherent new password typed...", "Alert"}));
  EXPECT_TRUE(RequestsOf(kChangePasswordCommand).empty());

  ui.EditNewRetype->setText("Bb1234");
  QTest::mouseClick(ui.BCreate, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  const auto sent = RequestsOf(kChangePasswordCommand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList, (QStringList{"2001", "demo", "Demo Shop", "demo-pass", "Bb1234",
                                           "1001", "1", "", "", "", "", ""}));
  EXPECT_EQ(ReInitialize(), 0);
  EXPECT_EQ(Messages().back().Texts, (QStringList{"OK", "Server response"}));
  // Nothing typed outlives the window.
  EXPECT_TRUE(ui.EditOld->text().isEmpty() && ui.EditNew->text().isEmpty());
}

TEST_F(PasswordWindowsTest, ARefusedFinancialChangeKeepsTheWindowAndTheSessionFlag) {
  Sim().SetReply(kChangePasswordCommand, {"NO"});
  TChangePassword window;
  window.show();  // the financial tab comes first
  auto& ui = window.Form();
  EXPECT_EQ(ui.TabControlType->currentWidget(), ui.TabItemFinancial);
  Type(ui.EditOldFinancial, ui.EditNewFinancial, ui.EditNewRetypeFinancial, "a1", "123", "123");
  QTest::mouseClick(ui.BCreate, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
  const auto sent = RequestsOf(kChangePasswordCommand);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList[6], "2");
  EXPECT_EQ(sent[0].slotList[4], "123");  // the platform judges the code
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"NO", "Server response"}));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(ReInitialize(), 1);
  EXPECT_EQ(ui.EditNewFinancial->text(), "123");
}

TEST_F(PasswordWindowsTest, AnEmptyFieldIsRefusedAndABusyWindowStartsNothing) {
  TChangePassword window;
  window.show();
  auto& ui = window.Form();
  Type(ui.EditOldFinancial, ui.EditNewFinancial, ui.EditNewRetypeFinancial, "", "1", "1");
  window.ActionChange();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Field value missing...", "Alert"}));
  ui.EditOldFinancial->setText("a1");
  window.ActionChange();
  window.ActionChange();  // the first is still running
  Settle();
  Settle();
  EXPECT_EQ(RequestsOf(kChangePasswordCommand).size(), 1u);
}

TEST_F(PasswordWindowsTest, TheCodeCheckGrantsOnOkAndKeepsTheDialogOnARefusal) {
  TGetCode dialog(nullptr);
  dialog.Prepare(2);
  dialog.show();
  auto& ui = dialog.Form();
  EXPECT_EQ(dialog.windowTitle(), "Financial Code");
  EXPECT_EQ(ui.Label1->text(), "Financial Code");
  QTest::mouseClick(ui.BOK, Qt::LeftButton);  // no code: nothing
  Settle();
  EXPECT_TRUE(RequestsOf(kCheckCodeAccessCommand).empty());

  ui.EditCode->setText("11111");
  QTest::mouseClick(ui.BOK, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !Messages().empty(); }));
  EXPECT_EQ(Messages()[0].Texts, (QStringList{"Wrong code", "Alert"}));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Validated());

  ui.EditCode->setText("95273");
  QTest::keyClick(ui.EditCode, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return dialog.Validated(); }));
  EXPECT_FALSE(dialog.isVisible());
  const auto sent = RequestsOf(kCheckCodeAccessCommand);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].slotList,
            (QStringList{"1001", "2001", "2", "95273", "", "", "", "", "", "", "", ""}));
  EXPECT_TRUE(ui.EditCode->text().isEmpty());
}

TEST_F(PasswordWindowsTest, TheCodeCheckOpensTheChangeOnItsCodeTypesTab) {
  std::vector<TPasswordTab> opened;
  TGetCode dialog([&](TPasswordTab tab) { opened.push_back(tab); });
  dialog.Prepare(1);
  EXPECT_EQ(dialog.Form().Label1->text(), "Login Code");
  QTest::mouseClick(dialog.Form().BGo, Qt::LeftButton);
  dialog.Prepare(5);  // an unknown type keeps the last caption
  EXPECT_EQ(dialog.Form().Label1->text(), "Login Code");
  dialog.Prepare(2);
  QTest::mouseClick(dialog.Form().BGo, Qt::LeftButton);
  EXPECT_EQ(opened, (std::vector<TPasswordTab>{TPasswordTab::Login, TPasswordTab::Financial}));
}

// By the keyboard alone: each opening starts in the active tab's first field,
// Tab walks the fields to "Change" and "Cancel", Enter on "Cancel" cancels,
// Enter in a field changes once, Escape closes; nothing is sent twice.
TEST_F(PasswordWindowsTest, TheKeyboardAloneCancelsOrChangesOnce) {
  using K = zr::test::TKeyboardDriver;
  K keyboard;
  TChangePassword window;
  struct TOpening {
    TPasswordTab tab;
    QStringList focusOrder;  // from the first field on, by Tab
    int finalKey;            // on the last control of the order
    std::size_t sentAfter;
  };
  const TOpening openings[] = {
      {TPasswordTab::Financial,
       {"EditOldFinancial", "EditNewFinancial", "EditNewRetypeFinancial", "BCreate", "BClose"},
       Qt::Key_Return,
       0},
      {TPasswordTab::Login, {"EditOld", "EditNew", "EditNewRetype"}, Qt::Key_Return, 1},
      {TPasswordTab::Financial, {"EditOldFinancial"}, Qt::Key_Escape, 1},
  };
  for (const TOpening& o : openings) {
    window.SelectTab(o.tab);
    ASSERT_TRUE(K::Open(window));
    for (int i = 0; i < o.focusOrder.size(); ++i) {
      EXPECT_EQ(K::Focused(), o.focusOrder[i]) << o.focusOrder[0].toStdString() << " step " << i;
      if (i < 3) K::Type(i == 0 ? "demo-pass" : "Bb1234");
      if (i + 1 < o.focusOrder.size()) K::Press(Qt::Key_Tab);
    }
    K::Press(o.finalKey);
    K::Press(o.finalKey, {}, true);  // held
    ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }))
        << o.focusOrder.last().toStdString();
    Settle();
    EXPECT_EQ(RequestsOf(kChangePasswordCommand).size(), o.sentAfter);
  }
  EXPECT_EQ(RequestsOf(kChangePasswordCommand)[0].slotList.mid(3, 4),
            (QStringList{"demo-pass", "Bb1234", "1001", "1"}));
}

// Opened over the settings, the password change and the code check stand
// apart from them: their own border line, and their buttons off it.
TEST_F(PasswordWindowsTest, BothDialogsDrawTheirOwnFrame) {
  TChangePassword change;
  EXPECT_EQ(test::OwnFrameFaults(change), QStringList());
  TGetCode check(nullptr);
  EXPECT_EQ(test::OwnFrameFaults(check), QStringList());
}

}  // namespace
}  // namespace zr::wallet
