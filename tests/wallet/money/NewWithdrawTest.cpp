// The cash withdrawal offscreen against the simulator: the customer's users
// and balances shown, a double click taking the unformatted balance, the
// signatory's withdrawal sent.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "platform/settings/RegionalSettings.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_NewWithdraw.h"
#include "wallet/money/WithdrawRequests.h"
#include "wallet/money/windows/NewWithdraw.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Follows one withdrawal from picking the customer to the server's answer. The pick loads the
// users and the balances, TakeBalance copies a balance into the amount, and the withdrawal goes
// out once a user is chosen as signatory. The window is a local of the test, so it is gone before
// TearDown clears the privileges and restores the regional settings.
class NewWithdrawTest : public zr::test::AppsSimTest {
 protected:
  void TearDown() override {
    core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p = {}; });
    settings::SetRegional(saved);
    zr::test::AppsSimTest::TearDown();
  }
  // Read when the fixture is constructed, before the test body replaces the settings.
  settings::FormatSettings saved = settings::Regional();
};

TEST_F(NewWithdrawTest, TheSignatoryWithdrawsTheUnformattedBalance) {
  // Fixes the separators, so the expected "1,500.0" does not depend on the machine's settings.
  settings::SetRegional(settings::FormatSettings::Invariant());
  core::Login().Privileges.Edit(
      [](core::TSessionPrivileges& p) { p.Account.CanWithDraw = p.User.CanWithDraw = 1; });
  TNewWithdraw window;
  window.show();
  auto& ui = window.Form();
  core::records::TAllResultType pick;
  pick.ResultBoolean = true;
  pick.ResultString = QStringLiteral("Ali Shop");
  pick.ResultInteger = 1042;
  Dialogs().QueueGetAccountName(pick);
  QTest::mouseClick(ui.BGetAccount, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy() && ui.StringGrid->rowCount() == 2; }));
  EXPECT_EQ(ui.StringGrid->item(0, 1)->text(), "1,500.0");
  ASSERT_EQ(ui.ComboBoxUsers->count(), 2);
  EXPECT_EQ(ui.ComboBoxUsers->itemText(0), "[ali] Ali Musa");
  EXPECT_EQ(ui.ComboBoxUsers->currentIndex(), -1);

  // Stands in for the double click on row 0: the grid shows "1,500.0", but the amount must receive
  // the plain "1500" that is later sent.
  window.TakeBalance(0);
  EXPECT_EQ(ui.EditAmount->text(), "1500");
  window.ActionDoWithdraw();  // no signatory: nothing
  // Draining the pool gives a wrongly started request time to arrive before the list is checked
  // for being empty.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kWithdrawCommand).empty());

  ui.ComboBoxUsers->setCurrentIndex(0);
  QTest::mouseClick(ui.BWithdraw, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return window.Validated(); }));
  const auto sent = RequestsOf(kWithdrawCommand);
  ASSERT_EQ(sent.size(), 1u);
  // The signatory goes as the bare login "ali", although the box shows "[ali] Ali Musa".
  EXPECT_EQ(sent[0].slotList, (QStringList{"1042", "Ali Shop", "ali", "Demo Shop", "1500", "XAF",
                                           "", "1001", "3001", "0", "0", "1", "demo", "2001", ""}));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Withdrawal done.", "Server response"}));
}

}  // namespace
}  // namespace zr::wallet
