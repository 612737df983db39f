// The money and bill lists as a user meets them: from the signed-in home
// window's session menu, each list showing its demo rows and pager, and the
// paid bills' "New Payment" reaching the bill search.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "apps/common/windows/PagedGrid.h"
#include "core/home/windows/AccountOpen.h"
#include "core/home/windows/AccountSettings.h"
#include "core/windows/FormButtons.h"
#include "tests/support/apps/HomeWalkFixture.h"
#include "wallet/account/windows/AccountSettingsDetails.h"
#include "wallet/account/windows/NewAccount.h"
#include "wallet/bills/windows/AccountBillsPayments.h"
#include "wallet/bills/windows/PublishedBills.h"
#include "wallet/bills/windows/SearchBill.h"
#include "wallet/money/windows/AccountRecharges.h"
#include "wallet/money/windows/AccountTransfers.h"
#include "wallet/money/windows/PurshasesList.h"
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"
#include "wallet/users/windows/SettlementSettings.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Shows the real wallet windows behind the home and keeps its own pointer to them, so that a test
// can inspect the very list that a menu click has opened.
class WalletWalkTest : public zr::test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // Kept as a member because the neighbour set only receives a share of it, and the tests call
    // its window getters directly.
    wallet_ = std::make_shared<TWalletWindows>(windows.Wallet);
    windows.Wallet = wallet_;
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // The scoped set goes first so that the former neighbours are restored, then the fixture's own
    // share is dropped.
    scoped_.reset();
    wallet_.reset();
    HomeWalkTest::TearDown();
  }
  // The entry clicked, the list shown with its demo rows.
  template <class Window>
  void Reach(const char* entry, Window& (TWalletWindows::*list)(), const char* firstCell) {
    // `list` is the getter of the window that `entry` should open. It is called after the click,
    // so it returns the window the menu has just used.
    Child<QPushButton>(home.get(), entry)->click();
    // A shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    Window& window = (wallet_.get()->*list)();
    ASSERT_TRUE(WaitUntil([&] {
      // All three conditions are needed: an open window may still be loading, and a finished load
      // may have brought no rows, in which case Cell(0, 0) would have nothing to show.
      return window.isVisible() && !window.Busy() && window.Grid().Model().rowCount() > 0;
    })) << entry;
    EXPECT_EQ(window.Grid().Model().Cell(0, 0), firstCell) << entry;
    // Closed so that the next entry is clicked from the home with no other list open.
    window.close();
  }

  std::shared_ptr<TWalletWindows> wallet_;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
};

TEST_F(WalletWalkTest, TheSessionMenuReachesEveryMoneyAndBillList) {
  OpenHome();
  Reach("Text3", &TWalletWindows::AccountRecharges, "Ali Shop");
  Reach("Text4", &TWalletWindows::AccountTransfers, "Ali Shop");
  // Purchases start with their number, whereas the other lists start with a name.
  Reach("Text5", &TWalletWindows::PurshasesList, "4001");
  Reach("TextPublishedBills", &TWalletWindows::PublishedBills, "Ali Shop");
  Reach("Text6", &TWalletWindows::AccountBillsPayments, "Eneo Power");
}

TEST_F(WalletWalkTest, PaidBillsNewPaymentReachesTheBillSearch) {
  OpenHome();
  Child<QPushButton>(home.get(), "Text6")->click();
  TAccountBillsPayments& paid = wallet_->AccountBillsPayments();
  // The button is clicked only when the list has finished loading.
  ASSERT_TRUE(WaitUntil([&] { return paid.isVisible() && !paid.Busy(); }));
  bool reached = false;
  WhenShown<TSearchBill>(
      [&](TSearchBill& search) { reached = search.Grid().Model().rowCount() == 0; });
  Child<QPushButton>(&paid, "BNewPayBill")->click();
  // Read straight after the click without waiting, since the click returns only once the search
  // window is done.
  EXPECT_TRUE(reached);
  paid.close();
}

// Settings, then each account entry: the operator identifiers with their
// demo rows, the settlement settings, and the details with their "Details".
TEST_F(WalletWalkTest, SettingsReachTheAccountWindows) {
  // Signs in and creates the windows without opening the home, so "Settings" is clicked on the
  // session page below.
  SignInDemo(1, 1);
  CreateWindows();
  // Filled in by the handlers and checked after everything has closed. The start values differ
  // from the expected ones, so a window that never opens makes its check fail.
  size_t rows = 0;
  bool settlements = false;
  QString poBox, basicsTitle;
  WhenShown<core::home::TAccountSettings>([&](core::home::TAccountSettings& hub) {
    WhenShown<TFinancialOperatorsIdentifiers>([&](TFinancialOperatorsIdentifiers& w) {
      // The result of the wait is not used: after a timeout the row count stays wrong and the
      // check at the end reports it.
      WaitUntil([&] { return !w.Busy() && !w.Rows().empty(); });
      rows = w.Rows().size();
    });
    Child<QPushButton>(&hub, "TextFinancialOperators")->click();
    // The hub stays open between its entries, so each next handler is registered only when the
    // click before it has returned.
    WhenShown<TSettlementSettings>([&](TSettlementSettings&) { settlements = true; });
    Child<QPushButton>(&hub, "TextFinancialSettlement")->click();
    WhenShown<TAccountSettingsDetails>([&](TAccountSettingsDetails& details) {
      // Replaced by a loader that does nothing, so the details show without fetching a logo.
      details.SetLogoLoader([](QLabel*, qint64, qint64) {});
      WaitUntil([&] { return !details.Busy(); });
      // Read after the load has ended, as the field gets its value from the reply.
      poBox = Child<QLineEdit>(&details, "EditPoBox")->text();
      WhenShown<TNewAccount>([&](TNewAccount& basics) {
        WaitUntil([&] { return !basics.Busy(); });
        basicsTitle = Child<QLabel>(&basics, "TextTitle")->text();
      });
      Child<QPushButton>(&details, "BDetails")->click();
    });
    Child<QPushButton>(&hub, "LabelAccountInfos")->click();
  });
  Child<QPushButton>(page.get(), "LabelSettings")->click();
  EXPECT_EQ(rows, 2u);
  EXPECT_TRUE(settlements);
  EXPECT_EQ(poBox, "BP 1234");
  EXPECT_EQ(basicsTitle, "Account informations");
}

// Nobody signed in, the sign-in dialog's "New Account": a business
// registration with the session's lists and the connection's country and
// time zone.
TEST_F(WalletWalkTest, TheSignInDialogsNewAccountOpensTheRegistration) {
  CreateWindows();
  // Set before the dialog opens, because the registration takes its first choices from here:
  // Cameroon selects the dial code 237, and "+01:00" selects the entry "UTC+01:00".
  core::Login().Locations.Edit([](core::TSessionLocations& l) {
    l.ZRClientConnectionLocationInfos.CountryName = "Cameroon";
    l.ZRClientConnectionLocationInfos.TIMEZONE = "+01:00";
  });
  QString title, country, telCode, zone, sector;
  bool business = false;
  WhenShown<core::home::TAccountOpen>([&](core::home::TAccountOpen& signIn) {
    WhenShown<TNewAccount>([&](TNewAccount& registration) {
      // The sector list is filled from a reply, so the window is ready only when it is idle and
      // the list has entries.
      WaitUntil([&] {
        return !registration.Busy() &&
               Child<QComboBox>(&registration, "ComboBoxBusinessSector")->count() > 0;
      });
      // Copied into locals while the window is open, since the checks run after it has closed.
      title = Child<QLabel>(&registration, "TextTitle")->text();
      country = Child<QComboBox>(&registration, "ComboBoxCountries")->currentText();
      telCode = Child<QComboBox>(&registration, "ComboBoxTelCodes")->currentText();
      zone = Child<QComboBox>(&registration, "ComboBoxTimeZones")->currentText();
      sector = Child<QComboBox>(&registration, "ComboBoxBusinessSector")->currentText();
      business = Child<QWidget>(&registration, "PanelBusiness")->isVisible();
    });
    Child<QPushButton>(&signIn, "BNew")->click();
  });
  core::home::TAccountOpen signIn;
  // Blocks until the dialog is closed, which is why both handlers were registered beforehand and
  // all checks follow it.
  signIn.LoadForm(1);
  EXPECT_EQ(title, "Registration (free)");
  EXPECT_EQ(country, "Cameroon");
  EXPECT_EQ(telCode, "237");
  EXPECT_EQ(zone, "UTC+01:00");
  // Only a chosen sector is required, not a particular one.
  EXPECT_FALSE(sector.isEmpty());
  EXPECT_TRUE(business);
}

}  // namespace
}  // namespace zr::wallet
