// The wallet windows as a user meets them from the signed-in home window:
// "Balances" shows the account's balances, and the settings' "Change
// Financial Code" opens the change window on its financial tab.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "core/home/windows/AccountSettings.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "wallet/account/windows/ChangePassword.h"
#include "wallet/money/windows/AccountBalance.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::wallet {
namespace {

class BalanceWalkTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    core::neighbours::TNeighbourWindows windows =
        core::neighbours::TRecordingNeighbours::Install(recorder);
    walletWindows = std::make_shared<TWalletWindows>(windows.Wallet);
    windows.Wallet = walletWindows;
    real = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    real.reset();
    walletWindows.reset();
    HomeWindowsTest::TearDown();
  }

  // The home shows the page's menus in its own panels while it shows.
  QPushButton* Entry(const char* name) {
    auto* entry = home->findChild<QPushButton*>(name);
    return entry ? entry : Child<QPushButton>(page.get(), name);
  }

  std::shared_ptr<TWalletWindows> walletWindows;
  std::unique_ptr<core::neighbours::TScopedNeighbours> real;
};

TEST_F(BalanceWalkTest, BalancesShowTheAccountsBalances) {
  OpenHome();
  Entry("TextBalances")->click();
  TAccountBalance& balances = walletWindows->AccountBalance();
  ASSERT_TRUE(WaitFor([&] { return balances.isVisible() && !balances.Busy(); }));
  auto* grid = balances.findChild<QTableWidget*>("StringGrid");
  ASSERT_TRUE(grid);
  EXPECT_TRUE(WaitFor([&] { return grid->rowCount() > 0; }));
  EXPECT_FALSE(RequestsOf("ACCOUNT_BALANCE").empty());
  balances.close();
}

TEST_F(BalanceWalkTest, SettingsChangeFinancialCodeOpensTheFinancialTab) {
  OpenHome();
  int reached = 0;
  // The settings hub is modal, and so is the change window it opens.
  QTimer::singleShot(0, [&] {
    auto* hub = qobject_cast<core::home::TAccountSettings*>(QApplication::activeModalWidget());
    ASSERT_TRUE(hub);
    QTimer::singleShot(0, [&, hub] {
      auto* change = qobject_cast<TChangePassword*>(QApplication::activeModalWidget());
      ASSERT_TRUE(change);
      auto* tabs = change->findChild<QTabWidget*>("TabControlType");
      ASSERT_TRUE(tabs);
      EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItemFinancial");
      ++reached;
      change->close();
      hub->close();
    });
    Child<QPushButton>(hub, "TextChangeFinancialCode")->click();
  });
  Entry("LabelSettings")->click();
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace zr::wallet
