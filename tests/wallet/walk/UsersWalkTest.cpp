// The account's users and privileges as the root user meets them: from the
// signed-in home window through "Settings", the hub's entries, a user of the
// list and the user's fingerprints (no scanner here).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "core/home/windows/AccountSettings.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "ui_AccountPrivAndAlerts.h"
#include "ui_AccountUsersList.h"
#include "ui_AccountsUsersForm.h"
#include "ui_FicheGetEmpruntesDigitales.h"
#include "wallet/account/ScannerWorker.h"
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"
#include "wallet/users/windows/AccountPrivAndAlerts.h"
#include "wallet/users/windows/AccountUsersList.h"
#include "wallet/users/windows/AccountsUsersForm.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Puts the real wallet windows behind the home window and enters them through "Settings". Windows
// open inside the click that asks for them, so each handler is registered before its click.
class UsersWalkTest : public zr::test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // Only the wallet entry of the copied set changes, and the new windows receive the former one.
    windows.Wallet = std::make_shared<TWalletWindows>(windows.Wallet);
    wallet_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // Scanner jobs end first, then the former neighbours are restored, and the base fixture goes
    // last.
    ScannerWorker().waitForDone();
    wallet_.reset();
    HomeWalkTest::TearDown();
  }
  // Clicks the hub entry `entry` of "Settings".
  void FromSettings(const char* entry) {
    // Registered before the click on "Settings", because the hub is modal and the click does not
    // return while it is open.
    WhenShown<core::home::TAccountSettings>(
        [entry](core::home::TAccountSettings& hub) { Child<QPushButton>(&hub, entry)->click(); });
    ClickSettings();
  }
  // The session page's panels sit in the home window once it shows.
  void ClickSettings() {
    auto* settings = Child<QPushButton>(home.get(), "LabelSettings");
    // The entry is looked up in the home window first and in the session page only if it is not
    // there, so this works whichever of the two holds the panel.
    if (!settings) settings = Child<QPushButton>(page.get(), "LabelSettings");
    ASSERT_TRUE(settings);
    settings->click();
  }

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> wallet_;
};

TEST_F(UsersWalkTest, SettingsReachesTheUsersAUserAndItsFingerprints) {
  OpenHome();
  // Each handler adds its name, so the list proves both that every window was reached and in which
  // order.
  QStringList reached;
  WhenShown<TAccountUsersList>([&](TAccountUsersList& list) {
    // A failed ASSERT leaves only this handler. The names then stay incomplete, and the wait at
    // the end of the test fails.
    ASSERT_EQ(list.Form().StringGridList->rowCount(), 2);
    reached << "list";
    // Nested on purpose: the editor's handler must be in place before BOpen is clicked, and the
    // fingerprints' handler before its own button is clicked.
    WhenShown<TAccountsUsersForm>([&](TAccountsUsersForm& editor) {
      // The editor may be visible before its record has arrived, so the login is read only after
      // user 2002 is loaded.
      EXPECT_TRUE(WaitUntil([&] { return editor.LoadedUser() == "2002"; }));
      EXPECT_EQ(editor.Form().EditLogin->text(), "awa");
      reached << "editor";
      WhenShown<TFicheGetEmpruntesDigitales>([&](TFicheGetEmpruntesDigitales& prints) {
        EXPECT_TRUE(WaitUntil([&] { return !prints.Busy(); }));
        // With no scanner present the scan button must be disabled.
        EXPECT_FALSE(prints.Form().BScanner1->isEnabled());
        reached << "fingerprints";
      });
      editor.Form().BFingerPrints->click();
    });
    // Row 1 is awa, user 2002, and BOpen acts on the selected row.
    list.Form().StringGridList->selectRow(1);
    list.Form().BOpen->click();
  });
  FromSettings("Text3");
  ASSERT_TRUE(WaitUntil([&] { return reached.size() == 3; }));
  EXPECT_EQ(reached, (QStringList{"list", "editor", "fingerprints"}));
}

TEST_F(UsersWalkTest, SettingsReachesTheGeneralPrivileges) {
  OpenHome();
  bool reached = false;
  WhenShown<TAccountPrivAndAlerts>([&](TAccountPrivAndAlerts& w) {
    // The demo account may transfer, so a ticked box shows that the flags of the reply were
    // applied.
    EXPECT_TRUE(w.Form().CheckBoxCanTransfer->isChecked());
    EXPECT_TRUE(w.Form().BSave->isVisible());
    reached = true;
  });
  FromSettings("Text2");
  ASSERT_TRUE(WaitUntil([&] { return reached; }));
}

TEST_F(UsersWalkTest, AnotherUsersSettingsOpenTheirOwnRecordWithoutSave) {
  OpenHome();
  // Changed after the home has opened as root. "Settings" must look at the role when it is clicked
  // and go straight to the user's own record, 2001, without the hub.
  core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.RootUser = 0; });
  bool reached = false;
  WhenShown<TAccountsUsersForm>([&](TAccountsUsersForm& editor) {
    EXPECT_TRUE(WaitUntil([&] { return editor.LoadedUser() == "2001"; }));
    EXPECT_EQ(editor.Form().EditLogin->text(), "demo");
    // A user who is not root can look at the record but gets no Save and cannot change the rights.
    EXPECT_FALSE(editor.Form().BSave->isVisible());
    EXPECT_FALSE(editor.Form().CheckBoxCanBuy->isEnabled());
    reached = true;
  });
  ClickSettings();  // the editor is modal: this returns once it closed
  EXPECT_TRUE(reached);
}

}  // namespace
}  // namespace zr::wallet
