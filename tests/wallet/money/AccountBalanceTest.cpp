// The balances window offscreen against the simulator: the load on showing,
// the "#,##0.0" display under two regional settings and the latest reply
// winning.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "platform/settings/RegionalSettings.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_AccountBalance.h"
#include "wallet/money/BalanceRequests.h"
#include "wallet/money/windows/AccountBalance.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Shows the balances window against the simulator and reads its grid back as text. SetUp puts the
// default currency into the shared login and scripts a reply of three rows; showing the window
// sends the request, so a test waits for rows or for Busy to clear before it reads a cell. The
// regional settings are shared too, so the tests that change them save the old ones first and put
// them back.
class AccountBalanceTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.DefaultCurrency = "XAF"; });
    Sim().SetReply(kBalanceCommand, {"3", "XAF`EUR`USD`", "125000`85.50`40`",
                                     "Principal`Principal`Calls`", "71`72`71`"});
  }
  // QTableWidget gives a null item for a cell that was never set, so this relies on the window
  // putting an item into each cell, even in a row that shows empty.
  QStringList Column(TAccountBalance& window, int column) {
    QStringList cells;
    QTableWidget* grid = window.Form().StringGrid;
    for (int r = 0; r < grid->rowCount(); ++r) cells << grid->item(r, column)->text();
    return cells;
  }
};

TEST_F(AccountBalanceTest, ShowingLoadsTheDefaultCurrencysBalancesFormatted) {
  const settings::FormatSettings saved = settings::Regional();
  settings::FormatSettings comma;
  comma.DecimalSeparator = ',';
  comma.ThousandSeparator = '.';
  const struct {
    const char* name;
    settings::FormatSettings fs;
    QStringList balances;
  } cases[] = {{"point", settings::FormatSettings::Invariant(), {"125,000.0", "85.5", "40.0"}},
               {"comma", comma, {"125.000,0", "85,5", "40,0"}}};
  for (const auto& c : cases) {
    // Set before the window is built and loads, so that its cells are formatted under these
    // settings: 125000 shows as 125,000.0 or as 125.000,0.
    settings::SetRegional(c.fs);
    TAccountBalance window;
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.Form().StringGrid->rowCount() == 3; }));
    EXPECT_EQ(Column(window, 1), c.balances) << c.name;
    EXPECT_EQ(Column(window, 2), (QStringList{"Principal", "Principal", "Calls"}));
    EXPECT_TRUE(window.Form().StringGrid->isColumnHidden(3));
  }
  settings::SetRegional(saved);
  const auto sent = RequestsOf(kBalanceCommand);
  ASSERT_FALSE(sent.empty());
  // The window was given no currency by the test; XAF in slot 1 comes from the login identity that
  // SetUp edited.
  EXPECT_EQ(sent[0].slotList, (QStringList{"1001", "XAF", "", "", ""}));
}

TEST_F(AccountBalanceTest, AnUnreadableBalanceAddsItsRowEmptyAndEndsTheDisplay) {
  Sim().SetReply(kBalanceCommand, {"3", "XAF`EUR`USD`", "125000`n/a`40`",
                                   "Principal`Principal`Calls`", "71`72`71`"});
  const settings::FormatSettings saved = settings::Regional();
  settings::SetRegional(settings::FormatSettings::Invariant());
  TAccountBalance window;
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return window.Form().StringGrid->rowCount() > 0; }));
  // The wait above ends at the first row; this one lets the load finish, so that a third row shown
  // by mistake would be counted below.
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  settings::SetRegional(saved);
  // Of the three rows sent, the first shows in full, the second shows empty even in its readable
  // EUR cell, and the third is not added.
  EXPECT_EQ(window.Form().StringGrid->rowCount(), 2);
  EXPECT_EQ(Column(window, 0), (QStringList{"XAF", ""}));
  EXPECT_EQ(Column(window, 1), (QStringList{"125,000.0", ""}));
  EXPECT_EQ(Column(window, 2), (QStringList{"Principal", ""}));
}

TEST_F(AccountBalanceTest, OnlyTheLatestLoadIsShown) {
  TAccountBalance window;
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  Sim().SetReply(kBalanceCommand, {"1", "EUR`", "7`", "Calls`", "72`"});
  // The second load starts without waiting for the first. One EUR row at the end shows that a load
  // replaces the grid: rows added by both replies would give EUR twice, and the three rows from
  // the showing would still be there.
  window.ActionLoad();
  window.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  EXPECT_EQ(Column(window, 0), QStringList{"EUR"});
}

}  // namespace
}  // namespace zr::wallet
