// Every window of the settings as a user reaches it: from the signed-in home
// window's "Settings", the hub's entries and the windows they lead to, each
// checked for a text of its demo data.
#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/support/apps/HomeWalkFixture.h"
#include "wallet/account/ScannerWorker.h"
#include "wallet/windows/WalletWindows.h"

namespace zr::wallet {
namespace {

using test::ChooseThenClick;
using test::Click;
using test::TWalkStep;

// The hub, then its entry `entry`.
TWalkStep Hub(const char* entry) {
  // A step names the window class expected, a text it must show and the action that leads on to
  // the next window.
  return {"zr::core::home::TAccountSettings", "My Access Codes", Click(entry)};
}

// One walk through the settings. Name only labels a failure, and Path lists the windows in the
// order they open.
struct TSettingsPath {
  const char* Name;
  std::vector<TWalkStep> Path;
};

const std::vector<TSettingsPath>& SettingsPaths() {
  // Built once and returned by reference. Each path starts at the hub, and its last step has an
  // empty action because no window follows. ChooseThenClick(1, "BOpen") selects row 1 of the users
  // list first, since opening needs a chosen user.
  static const std::vector<TSettingsPath> cases = {
      {"general informations",
       {Hub("LabelAccountInfos"), {"zr::wallet::TAccountSettingsDetails", "BP 1234", {}}}},
      {"account informations",
       {Hub("LabelAccountInfos"),
        {"zr::wallet::TAccountSettingsDetails", "BP 1234", Click("BDetails")},
        {"zr::wallet::TNewAccount", "Demo Shop", {}}}},
      {"privileges and alerts",
       {Hub("Text2"), {"zr::wallet::TAccountPrivAndAlerts", "Privileges and alerts", {}}}},
      {"operator identifiers",
       {Hub("TextFinancialOperators"),
        {"zr::wallet::TFinancialOperatorsIdentifiers", "CM-55", {}}}},
      {"settlements",
       {Hub("TextFinancialSettlement"),
        {"zr::wallet::TSettlementSettings", "Settlements Settings", {}}}},
      {"market service", {Hub("TextMarket"), {"zr::apps::TUssdList", "Market", {}}}},
      {"users", {Hub("Text3"), {"zr::wallet::TAccountUsersList", "awa", {}}}},
      {"user",
       {Hub("Text3"),
        {"zr::wallet::TAccountUsersList", "awa", ChooseThenClick(1, "BOpen")},
        {"zr::wallet::TAccountsUsersForm", "awa", {}}}},
      {"new user",
       {Hub("Text3"),
        {"zr::wallet::TAccountUsersList", "awa", Click("BCreate")},
        {"zr::wallet::TNewAccountUser", "New User", {}}}},
      {"fingerprints",
       {Hub("Text3"),
        {"zr::wallet::TAccountUsersList", "awa", ChooseThenClick(1, "BOpen")},
        {"zr::wallet::TAccountsUsersForm", "awa", Click("BFingerPrints")},
        {"zr::wallet::TFicheGetEmpruntesDigitales", "Finger Prints manager", {}}}},
      {"login password",
       {Hub("TextChangeLoginPassword"), {"zr::wallet::TChangePassword", "Passwords", {}}}},
      {"financial code",
       {Hub("TextChangeFinancialCode"), {"zr::wallet::TChangePassword", "Passwords", {}}}},
  };
  return cases;
}

// Runs the home walk with the real wallet windows in place, while the other neighbours stay those
// of the base fixture.
class SettingsWalkTest : public test::HomeWalkTest {
 protected:
  void SetUp() override {
    HomeWalkTest::SetUp();
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    // Works on a copy of the current set and replaces only its wallet entry. The previous one is
    // handed to TWalletWindows instead of being lost.
    windows.Wallet = std::make_shared<TWalletWindows>(windows.Wallet);
    // The changed set is in force as long as this object lives.
    scoped_ = std::make_unique<core::neighbours::TScopedNeighbours>(std::move(windows));
  }
  void TearDown() override {
    // Scanner work from the fingerprints window must end before the windows are released, and the
    // former neighbours return before the base fixture is torn down.
    ScannerWorker().waitForDone();
    scoped_.reset();
    HomeWalkTest::TearDown();
  }

 private:
  std::unique_ptr<core::neighbours::TScopedNeighbours> scoped_;
};

TEST_F(SettingsWalkTest, EveryWindowOpensFromHomeWithItsDemoTexts) {
  OpenHome();
  auto* settings = Child<QPushButton>(home.get(), "LabelSettings");
  // Fatal, because the walk below clicks this pointer for every path.
  ASSERT_TRUE(settings);
  for (const TSettingsPath& walk : SettingsPaths()) {
    QStringList expected;
    // The class names in order, such as the hub, the users list and then the editor for "user".
    for (const TWalkStep& step : walk.Path) expected << QString::fromLatin1(step.Window);
    // Walk returns the windows it reached, so a broken path shows in the failure how far it came,
    // and the remaining paths are still walked.
    EXPECT_EQ(Walk([settings] { settings->click(); }, walk.Path), expected) << walk.Name;
  }
}

}  // namespace
}  // namespace zr::wallet
