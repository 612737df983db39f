// The money movement lists offscreen against the simulator: what the
// recharges list sends and shows through a page change, the period under
// three locales, an amount that does not read, the buttons that depend on
// the account type, the market's answer and a failed load.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>

#include "apps/common/windows/PagedGrid.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/PinnedRegional.h"
#include "tests/wallet/ExpectSlots.h"
#include "ui_AccountRecharges.h"
#include "ui_AccountTransfers.h"
#include "ui_AccountWithDraws.h"
#include "ui_PurshasesList.h"
#include "wallet/money/windows/AccountRecharges.h"
#include "wallet/money/windows/AccountTransfers.h"
#include "wallet/money/windows/AccountWithDraws.h"
#include "wallet/money/windows/PurshasesList.h"

namespace zr::wallet {
namespace {

using wallet::test::ExpectSlots;
using zr::test::WaitUntil;

// Runs the recharges, transfers, purchases and withdrawals lists as windows against the simulator.
// A window loads when it is shown; the tests then wait through Loaded until the expected number of
// requests has arrived and the window is idle, and only then read slots or cells. What a button
// opens goes through TMoneyOpeners, which the tests replace with recorders to compare the calls as
// text. Where sent dates are compared, SetToday fixes the day, and where formatted cells are
// compared, the regional settings are pinned.
const QDate kToday(2024, 3, 15);

class MoneyListWindowsTest : public zr::test::AppsSimTest {
 protected:
  // The login is shared by the whole process, so currency and account type are set anew before
  // each test; one test changes the type through SetAccountType.
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    core::Login().Identity.Edit([](core::TSessionIdentity& s) {
      s.DefaultCurrency = "XAF";
      s.AccountType = 1;
    });
  }
  void SetAccountType(int type) {
    core::Login().Identity.Edit([type](core::TSessionIdentity& s) { s.AccountType = type; });
  }
  // Openers that record what they were asked.
  TMoneyOpeners Recording(QStringList& calls, bool answer = true) {
    // The openers hold a reference to calls, so that list must outlive the window they are given
    // to; answer is copied.
    TMoneyOpeners o;
    // The comma operator first records the call and then returns answer, which tells the window
    // whether the opened dialog got something done.
    o.NewTransfer = [&calls, answer] { return calls << "transfer", answer; };
    o.NewWithdraw = [&calls, answer](int id) {
      return calls << QString("withdraw %1").arg(id), answer;
    };
    o.OperatorWithdraw = [&calls, answer] { return calls << "operator withdraw", answer; };
    o.CodeRecharge = [&calls, answer] { return calls << "code", answer; };
    o.Dial = [&calls](const QString& code) { calls << "dial " + code; };
    o.Market = [&calls, answer] { return calls << "market", answer; };
    return o;
  }
  template <class Window>
  bool Loaded(Window& window, size_t requests, const QString& command) {
    // The number counts the requests of this command since the test began, so a second load waits
    // for 2. Both conditions are needed: the window may be idle before its new request has gone
    // out, and the request arrives before its reply is shown.
    return WaitUntil([&] { return RequestsOf(command).size() >= requests && !window.Busy(); });
  }
};

TEST_F(MoneyListWindowsTest, RechargesSendTheFiltersAndShowFormattedPagedRows) {
  // Pinned so that cells such as "1,500.0" do not depend on the regional settings of the machine.
  zr::test::TPinnedRegional pinned(QLocale::c());
  TAccountRecharges window;
  window.SetToday(kToday);
  window.show();
  ASSERT_TRUE(Loaded(window, 1, kRechargesCommand));
  ExpectSlots(RequestsOf(kRechargesCommand)[0].slotList, 32,
              {{0, "1001"},
               {1, "XAF"},
               {2, "740473"},
               {3, "740493"},
               {4, "0"},
               {5, "1"},
               {6, "0"},
               {8, "100"},
               {9, "0"},
               {10, "-1"}});
  apps::TGridModel& model = window.Grid().Model();
  // The demo's three incomes of the period fit on a page of 100 lines.
  ASSERT_EQ(model.rowCount(), 3);
  core::windows::TFormButtons& pager = window.Grid().Pager();
  // All rows fit on one page, so there is nothing to turn and the pager stays hidden.
  EXPECT_FALSE(pager.isVisibleTo(&window));

  // Two lines a page split the three rows into two pages, which makes the pager appear; slot 8
  // carries this limit.
  window.Form().EditMaxPagelines->setText("2");
  window.Form().BActualise->click();
  ASSERT_TRUE(Loaded(window, 2, kRechargesCommand));
  EXPECT_EQ(RequestsOf(kRechargesCommand)[1].slotList[8], "2");
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.Cell(0, 1), "1,500.0");
  EXPECT_EQ(model.Cell(0, 7), "3.14");
  EXPECT_EQ(model.Cell(0, 8), "Cash Sponsor");
  EXPECT_EQ(model.Cell(0, 11), "True");
  EXPECT_EQ(model.Cell(1, 7), "12.5");
  EXPECT_TRUE(window.Form().StringGridList->isColumnHidden(4));
  EXPECT_TRUE(pager.isVisibleTo(&window));
  EXPECT_EQ(pager.DisplayText(), "1 / 2 Pages.");

  pager.SetPageIndex(2);
  // Emitting the signal stands for the user's click on the page set above. No events run before
  // the next check, so the "Loading..." text must be set at once and not by the reply.
  emit pager.clicked();
  EXPECT_EQ(pager.DisplayText(), "2 / 2 Pages. Loading...");
  ASSERT_TRUE(Loaded(window, 3, kRechargesCommand));
  EXPECT_EQ(RequestsOf(kRechargesCommand)[2].slotList[10], "2");
  // The third row of the period is the first row of page 2.
  EXPECT_EQ(model.Cell(0, 1), "12,500.5");
  EXPECT_EQ(pager.DisplayText(), "2 / 2 Pages.");

  window.Form().BActualise->click();
  ASSERT_TRUE(Loaded(window, 4, kRechargesCommand));
  // A refresh asks for page -1, as the first load did, and not for page 2, which was showing; the
  // pager goes back to 1.
  EXPECT_EQ(RequestsOf(kRechargesCommand)[3].slotList[10], "-1");
  EXPECT_EQ(pager.DisplayText(), "1 / 2 Pages.");
}

// Each Enter in the search loads the list again; its pager must not take
// the keyboard from the search.
TEST_F(MoneyListWindowsTest, TransfersSearchKeepsTheWordAndTheKeyboardThroughReplies) {
  TAccountTransfers window;
  window.show();
  ASSERT_TRUE(Loaded(window, 1, kTransfersListCommand));
  // The helper gets the search box, the key that starts a load, a count of the requests sent and a
  // check that the window is idle, so it can type the word letter by letter around the replies.
  EXPECT_TRUE(zr::test::TypesThroughReplies(
      {&window, window.Form().EditSearch, Qt::Key_Return,
       [&] { return RequestsOf(kTransfersListCommand).size(); }, [&] { return !window.Busy(); }},
      "kofi"));
  // Return must search without closing the window.
  EXPECT_TRUE(window.isVisible());
}

// Reloads keep the columns as wide as they were: none narrows under a date.
TEST_F(MoneyListWindowsTest, TransfersColumnsKeepTheirWidthThroughReloads) {
  TAccountTransfers window;
  window.show();
  ASSERT_TRUE(Loaded(window, 1, kTransfersListCommand));
  QHeaderView* header = window.Form().StringGridList->horizontalHeader();
  // Each reload is compared with the widths after the first load and not with the load before it,
  // so a column that shrinks a little each time is caught too. Growing is allowed.
  QList<int> first;
  for (int c = 0; c < header->count(); ++c) first << header->sectionSize(c);
  // Showing the window made request 1, so the two reloads are requests 2 and 3.
  for (size_t reload = 2; reload <= 3; ++reload) {
    window.Form().BActualise->click();
    ASSERT_TRUE(Loaded(window, reload, kTransfersListCommand));
    for (int c = 0; c < header->count(); ++c)
      EXPECT_GE(header->sectionSize(c), first[c]) << "column " << c << ", load " << reload;
  }
}

TEST_F(MoneyListWindowsTest, ThePeriodTravelsAsDateIdentifiersOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    zr::test::TPinnedRegional pinned(locale);
    TAccountRecharges window;
    window.SetToday(kToday);
    // The windows of all locales use the same simulator and its requests add up, so this window's
    // load is the one after those already counted.
    const size_t before = RequestsOf(kRechargesCommand).size();
    window.show();
    ASSERT_TRUE(Loaded(window, before + 1, kRechargesCommand));
    const QStringList sent = RequestsOf(kRechargesCommand).back().slotList;
    EXPECT_EQ(sent[2], "740473") << locale.name().toStdString();
    EXPECT_EQ(sent[3], "740493") << locale.name().toStdString();
    const settings::FormatSettings fs = settings::Regional();
    // Built from the separators in force, so the check holds for each locale: 1500 must show with
    // its thousands grouped and one decimal.
    const QString expected =
        QString("1") + fs.ThousandSeparator + "500" + fs.DecimalSeparator + "0";
    EXPECT_EQ(window.Grid().Model().Cell(0, 1), expected) << locale.name().toStdString();
  }
}

TEST_F(MoneyListWindowsTest, AnUnreadableAmountEmptiesItsRowAndEndsTheRowOrTheDisplay) {
  zr::test::TPinnedRegional pinned(QLocale::c());
  const struct {
    const char* command;
    std::function<std::unique_ptr<TMoneyListWindow>()> make;
    // The two slots count positions in the reply, while amountColumn counts grid columns. They
    // need not agree: recharges take the amount from slot 2 and show it in column 1, purchases
    // have it in slot 3 and column 3.
    int replySize, pagesSlot, amountSlot, amountColumn;
    bool rowOnly;  // the rows after it still show, and the pager follows the reply
  } cases[] = {
      {kRechargesCommand, [] { return std::make_unique<TAccountRecharges>(); }, 16, 10, 2, 1, true},
      {kTransfersListCommand, [] { return std::make_unique<TAccountTransfers>(); }, 11, 10, 2, 1,
       false},
      {kPurchasesListCommand, [] { return std::make_unique<TPurshasesList>(); }, 20, 19, 3, 3,
       false},
      {kWithdrawsListCommand, [] { return std::make_unique<TAccountWithDraws>(); }, 11, 10, 2, 1,
       false},
  };
  for (const auto& c : cases) {
    // Each slot starts with three readable numbers, so that no other column is the cause of an
    // empty row. Slot 0 then becomes the row count, and the amounts put the unreadable one in the
    // middle, with a good row before and after it.
    QStringList reply(c.replySize, "1`2`3`");
    reply[0] = "3";
    reply[c.pagesSlot] = "3";
    reply[c.amountSlot] = "1500`n/a`40`";
    Sim().SetReply(c.command, reply);
    const std::unique_ptr<TMoneyListWindow> window = c.make();
    window->show();
    ASSERT_TRUE(Loaded(*window, 1, c.command)) << c.command;
    const apps::TGridModel& model = window->Grid().Model();
    // Recharges keep all three rows, with the middle one empty; the other lists show the good row
    // and the emptied one and leave out the third.
    ASSERT_EQ(model.rowCount(), c.rowOnly ? 3 : 2) << c.command;
    EXPECT_EQ(model.Cell(0, c.amountColumn), "1,500.0") << c.command;
    for (int column = 0; column < model.columnCount(); ++column)
      EXPECT_EQ(model.Cell(1, column), "") << c.command << " column " << column;
    if (c.rowOnly) {
      EXPECT_EQ(model.Cell(2, c.amountColumn), "40.0");
    }
    // Each reply announces three pages, yet only the recharges list shows its pager; a display
    // that ended at the bad row leaves it hidden.
    EXPECT_EQ(window->Grid().Pager().isVisibleTo(window.get()), c.rowOnly) << c.command;
  }
}

TEST_F(MoneyListWindowsTest, NewWithdrawDependsOnTheAccountType) {
  const struct {
    int type;
    // The two windows answer the same call differently: type 1 opens the operator withdrawal from
    // the withdrawals list only, type 2 opens a withdrawal with 255 from the recharges list only,
    // and type 3 opens nothing from either.
    QStringList fromRecharges, fromWithdraws;
  } cases[] = {{1, {}, {"operator withdraw"}}, {2, {"withdraw 255"}, {}}, {3, {}, {}}};
  for (const auto& c : cases) {
    SetAccountType(c.type);
    QStringList calls;
    TAccountRecharges recharges;
    recharges.SetOpeners(Recording(calls));
    // Called on a window that was never shown, so the check needs no load or reply.
    recharges.NewWithdraw();
    EXPECT_EQ(calls, c.fromRecharges) << c.type;
    calls.clear();
    TAccountWithDraws withdraws;
    withdraws.SetOpeners(Recording(calls));
    withdraws.NewWithdraw();
    EXPECT_EQ(calls, c.fromWithdraws) << c.type;
  }
}

TEST_F(MoneyListWindowsTest, NewRechargeDialsTheRechargeMenuInAFreshTerminal) {
  QStringList calls;
  TAccountRecharges window;
  window.SetOpeners(Recording(calls));
  window.Prepare(true, false);
  window.Form().BNewCode->click();
  EXPECT_EQ(calls, QStringList{"dial *141*22#"});

  // The default opener shows a terminal modally with that code to dial.
  QString dialled;
  bool shown = false;
  // Set before Dial is called, because a modal window blocks that call until it closes. The timer
  // fires in the modal window's own event loop and closes it there; without it the test would
  // hang.
  QTimer::singleShot(50, [&] {
    if (auto* terminal =
            qobject_cast<apps::terminal::TPhoneUSSD*>(QApplication::activeModalWidget())) {
      shown = true;
      terminal->close();
    }
  });
  DefaultMoneyOpeners().Dial(kRechargeMenuCode);
  EXPECT_TRUE(shown);
}

TEST_F(MoneyListWindowsTest, ThePurchasesListReloadsOnlyAfterAPurchase) {
  for (const bool bought : {false, true}) {
    QStringList calls;
    TPurshasesList window;
    window.SetToday(kToday);
    window.SetOpeners(Recording(calls, bought));
    const size_t before = RequestsOf(kPurchasesListCommand).size();
    window.show();
    ASSERT_TRUE(Loaded(window, before + 1, kPurchasesListCommand));
    window.Form().BNew->click();
    // Lets a reload that the click only queued begin, as the window could otherwise still look
    // idle and the wait below would end too early.
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
    EXPECT_EQ(calls, QStringList{"market"});
    // Showing the window is one request; a market that answers true adds one reload, and one that
    // answers false adds none.
    EXPECT_EQ(RequestsOf(kPurchasesListCommand).size(), before + (bought ? 2 : 1)) << bought;
  }
}

TEST_F(MoneyListWindowsTest, AFailedLoadAlertsWhyAndKeepsTheRows) {
  TAccountRecharges window;
  window.show();
  ASSERT_TRUE(Loaded(window, 1, kRechargesCommand));
  const int shown = window.Grid().Model().rowCount();
  // With the simulator gone the next load has to fail, so the test waits for the alert and not for
  // a request to arrive.
  Sim().Stop();
  window.Form().BActualise->click();
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  const auto alert = Dialogs().CallsOf("ShowMessage").back();
  // Text 0 is the message and text 1 the title; value() gives an empty string when an entry is
  // missing, so a short list fails the check instead of stopping the run.
  EXPECT_EQ(alert.Texts.value(1), "Alert");
  EXPECT_FALSE(alert.Texts.value(0).isEmpty());
  EXPECT_EQ(window.Grid().Model().rowCount(), shown);
}

}  // namespace
}  // namespace zr::wallet
