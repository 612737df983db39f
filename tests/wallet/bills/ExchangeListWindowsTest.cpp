// The exchange and SMS-money lists against the simulator: they open only
// once a load answered, and send their filters in the platform's forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "apps/common/windows/PagedGrid.h"
#include "core/records/DateIdentifiers.h"
#include "tests/apps/AppsSimFixture.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "ui_CurrencyExchange.h"
#include "ui_NewAccountCertification.h"
#include "ui_NewSMSMoney.h"
#include "ui_NewUserCertification.h"
#include "wallet/bills/ExchangeRequests.h"
#include "wallet/bills/windows/AccountSMSMoney.h"
#include "wallet/bills/windows/CurrencyExchangeList.h"
#include "wallet/bills/windows/ListDialogs.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Checks the two lists that show themselves modally once their load is answered, and the dialogs
// that belong to the lists. A modal window holds up the code that opened it, so each test arranges
// the closing beforehand with a timer. The row count noted at closing time tells whether a window
// was shown and whether its rows were already in place. The filters are then read from the
// requests recorded by the simulator.
class ExchangeListWindowsTest : public zr::test::AppsSimTest {
 protected:
  // Counts the rows each time `window` shows modally, then closes it.
  template <class Window>
  void CloseWhenShown(Window& window, int& rowsShown) {
    // The timer repeats because the moment of the answer is unknown, and it belongs to the window,
    // so it goes away with it.
    auto* timer = new QTimer(&window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [&window, &rowsShown] {
      // Ticks are ignored until this very window is the active modal one.
      if (QApplication::activeModalWidget() != &window) return;
      rowsShown = window.Grid().Model().rowCount();
      window.close();
    });
    timer->start();
  }
};

TEST_F(ExchangeListWindowsTest, TheExchangeListOpensAfterItsLoadAndNotOffline) {
  TCurrencyExchangeList window;
  window.SetToday(sim::SeedDay());
  // -1 means never shown, which keeps it distinct from a window shown with 0 rows.
  int rows = -1;
  CloseWhenShown(window, rows);
  window.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return rows >= 0; }));
  EXPECT_EQ(rows, 2);
  const QStringList sent = RequestsOf(kCurrenciesExchangesCommand).back().slotList;
  EXPECT_EQ(sent.size(), 15);
  EXPECT_EQ(sent.mid(3, 2), (QStringList{"15/12/2026", "15/12/2026"}));

  TCurrencyExchangeList offline;
  int offlineRows = -1;
  CloseWhenShown(offline, offlineRows);
  // Stopped only now, since the first list needed an answer; the second window meets a lost
  // connection.
  Sim().Stop();
  offline.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return !offline.Busy(); }));
  // Lets events still waiting run first, so a window about to open late would be noticed by the
  // checks below.
  QCoreApplication::processEvents();
  EXPECT_EQ(offlineRows, -1);
  EXPECT_FALSE(offline.isVisible());
}

TEST_F(ExchangeListWindowsTest, TheSmsMoneyListSendsDateIdentifiersAndItsBlock) {
  TAccountSMSMoney window;
  window.SetToday(sim::SeedDay());
  int rows = -1;
  CloseWhenShown(window, rows);
  window.ActionLoad(-1);
  ASSERT_TRUE(WaitUntil([&] { return rows >= 0; }));
  EXPECT_EQ(rows, 2);
  const QStringList sent = RequestsOf(kSmsMoneyListCommand).back().slotList;
  // This list sends its days as numeric identifiers, unlike the exchange list above, which sends
  // them as day/month/year text.
  const QString today = QString::number(core::IDDateOf(sim::SeedDay()));
  EXPECT_EQ(sent.mid(2, 2), (QStringList{today, today}));
  // The block passed to the load travels unchanged in the last of the eleven slots.
  EXPECT_EQ(sent[10], "-1");
  EXPECT_EQ(sent.size(), 11);
}

// No command exists for them: their action stays disabled and nothing is
// reported done, so the lists never reload after them.
TEST_F(ExchangeListWindowsTest, TheListDialogsShowTheirFieldsAndReportNothingDone) {
  // Must be called before Execute, which blocks until the dialog closes; the timer fires within
  // that wait and does nothing if no modal window is open.
  const auto closeNext = [] {
    QTimer::singleShot(50, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  };
  TCurrencyExchange exchange;
  EXPECT_FALSE(exchange.Ui().BExchange->isEnabled());
  closeNext();
  EXPECT_FALSE(exchange.Execute());
  // This dialog and the account certification are only constructed, not executed, so they need no
  // timer.
  TNewSMSMoney transfer;
  EXPECT_FALSE(transfer.Ui().BTransfer->isEnabled());
  // The field is masked on screen like a password.
  EXPECT_EQ(transfer.Ui().EditFingerPrint->echoMode(), QLineEdit::Password);
  TNewAccountCertification account;
  EXPECT_FALSE(account.Ui().BCertify->isEnabled());
  TNewUserCertification user;
  EXPECT_FALSE(user.Ui().BCertify->isEnabled());
  closeNext();
  EXPECT_FALSE(user.Execute(9));
  // Covers all four dialogs: neither building nor closing them sends anything.
  EXPECT_TRUE(Sim().Requests().empty());
}

}  // namespace
}  // namespace zr::wallet
