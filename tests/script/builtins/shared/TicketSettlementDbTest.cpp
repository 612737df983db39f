// Game ticket settlement on the test database with the real ledger: refusals, whole, partial and
// refunded payouts, the ticket's record of them, and two settlements of one ticket at once.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>
#include <thread>

#include "script/builtins/shared/GameSettleTicket.h"
#include "tests/script/interpreter/EvaluatorFixture.h"
#include "tests/support/script/MoneyScriptDb.h"

namespace zr::builtins::test {
namespace {

// Tests insert tickets, settle them by calling Game_Settle_Ticket directly, then compare the
// answer text, alice's balance and the ticket row. The fixture makes alice the paying session on
// the base's server object and points the compiler back before that object is destroyed. Time
// comes from this fixed clock, so 5 March 2024 appears as 05/03/2024 09:07:02, day first. The last
// test repeats the setup on two threads to race for one ticket.
QDateTime Pinned() {
  return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
}

class TicketDb : public MoneyScriptDb {
 protected:
  void SetUp() override {
    MoneyScriptDb::SetUp();
    // A skip or fatal failure in the base returns only from the base's SetUp, so it is tested here
    // before object is used.
    if (IsSkipped() || HasFatalFailure()) return;
    object->ProtocolObject.Clock = &Pinned;
    object->CompilerObjectsCreate();
    object->Session.OwnerAccountID = alice;  // the organiser pays
    object->Session.UserID = aliceUser;
    run.compiler->ServerObjectLight = object.get();
    run.compiler->InProduction = true;
  }
  void TearDown() override {
    run.compiler->ServerObjectLight = &run.service;  // the object goes first
    if (!IsSkipped())
      Run(QStringLiteral("DELETE FROM zrvotescompetionstickets WHERE "
                         "GameAccountID IN (%1, %2)")
              .arg(alice)
              .arg(head));
    MoneyScriptDb::TearDown();
  }
  // A completed ticket of Organiser's game held by bern; the ticket's identifier.
  QString Ticket(const char* win, const char* refund, const char* gain, const char* settled,
                 const char* disabled = "0", const char* completed = "1", qint64 organiser = 0) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO zrvotescompetionstickets (GameAccountID, AccountID, UserID, Disabled, "
        "Completed, YouWin, YouRefund, Settled, BetGain, BetAmount, BetCurrency, SettledAmount, "
        "SettledDateTime) VALUES (?, ?, ?, ?, ?, ?, ?, '0', ?, '15', 'XAF', ?, '01/01/2024')"));
    // Values bind by position, in column order and not parameter order: disabled and completed
    // come before win and refund. The stake of 15 is fixed in the statement.
    for (const QVariant& value :
         {QVariant(organiser ? organiser : alice), QVariant(bern), QVariant(bernUser),
          QVariant(disabled), QVariant(completed), QVariant(win), QVariant(refund), QVariant(gain),
          QVariant(settled)})
      query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    // LAST_INSERT_ID is kept per connection, so it has to be asked on db, which did the insert.
    query.exec(QStringLiteral("SELECT LAST_INSERT_ID()"));
    return query.next() ? query.value(0).toString() : QString();
  }
  QString Settle(const QString& ticket, int percentage, const QString& code = "1234") {
    TAllResultTypeExtended r;
    Game_Settle_Ticket(*run.compiler, ticket, code, 0, percentage, r);
    EXPECT_EQ(r.TypeResult, "STRING");
    return r.ResultString;
  }
  QString State(const QString& ticket) {
    return One(
        "SELECT CONCAT_WS('|', Settled, SettledAmount, SettledDateTime) FROM "
        "zrvotescompetionstickets WHERE NEng=" +
        ticket);
  }

  interp::test::EvaluatorFixture run;
};

TEST_F(TicketDb, RefusalsComeBeforeAnyMoney) {
  // All seven tickets are inserted while this array is built, before the first settlement. The
  // first is both disabled and not completed, which pins the order of those checks; the fifth
  // belongs to head's game, so alice's session does not find it.
  const struct {
    QString ticket;
    int percentage;
    QString answer;
  } cases[] = {
      {Ticket("1", "0", "100", "0", "1", "0"), 50, "0, Ticket was disabled."},
      {Ticket("1", "0", "100", "0", "0", "0"), 50, "0, Ticket not completed."},
      {Ticket("0", "0", "100", "0"), 0, "0, Ticket has not won and is not set for refund"},
      {Ticket("1", "0", "0", "0"), 0, "0, Ticket has no bet gain. No bt amount found."},
      {Ticket("1", "0", "100", "0", "0", "1", head), 0, "0, Ticket not found."},
      {Ticket("1", "0", "100", "0"), 101, "0, Ticket settle percentage MUST be between 0 and 100."},
      {Ticket("1", "0", "100", "0"), -1, "0, Ticket settle percentage MUST be between 0 and 100."},
  };
  for (const auto& c : cases) EXPECT_EQ(Settle(c.ticket, c.percentage), c.answer);
  EXPECT_EQ(BalanceOf(alice), "1000");

  // A wrong code: the transfer's refusal, the ticket as it was.
  const QString ticket = Ticket("1", "0", "100", "0");
  EXPECT_EQ(Settle(ticket, 0, "9999"), "Invalid Pin...");
  EXPECT_EQ(State(ticket), "0|0|01/01/2024");
}

TEST_F(TicketDb, WholePartialAndRefundedPayouts) {
  // Half of 100 is 50, but 80 is already settled, so the payment is the remaining 20: 1000 becomes
  // 980 and the ticket closes at 100.
  const QString rest = Ticket("1", "0", "100", "80");
  EXPECT_EQ(Settle(rest, 50), "1, Successful.");
  EXPECT_EQ(BalanceOf(alice), "980");
  EXPECT_EQ(State(rest), "1|100|05/03/2024 09:07:02");
  EXPECT_EQ(Settle(rest, 0), "0, Ticket was settled since 05/03/2024 09:07:02");

  // Each call takes half of the full gain, not of what is left: 50 and 50, from 980 down to 880.
  // Settled turns to 1 with the second.
  const QString halves = Ticket("1", "0", "100", "0");
  EXPECT_EQ(Settle(halves, 50), "1, Successful.");
  EXPECT_EQ(State(halves), "0|50|05/03/2024 09:07:02");
  EXPECT_EQ(Settle(halves, 50), "1, Successful.");
  EXPECT_EQ(State(halves), "1|100|05/03/2024 09:07:02");
  EXPECT_EQ(BalanceOf(alice), "880");

  // A refund pays the whole stake of 15 even at 50 percent, 880 to 865, while the row records the
  // gain of 40.
  const QString refund = Ticket("0", "1", "40", "0");
  EXPECT_EQ(Settle(refund, 50), "1, Successful.");
  EXPECT_EQ(BalanceOf(alice), "865");
  EXPECT_EQ(State(refund), "1|40|05/03/2024 09:07:02");
}

TEST_F(TicketDb, TwoSettlementsOfOneTicketPayOnce) {
  const QString ticket = Ticket("1", "0", "100", "0");
  // Sized before the threads start, so each one writes its own slot and the list keeps its length
  // under them.
  QStringList answers(2);
  std::vector<std::thread> runs;
  for (int i = 0; i < 2; ++i)
    runs.emplace_back([this, &answers, ticket, i] {
      // Each run has its own connection, made on its thread.
      runtime::TServerObjectLight own(zr::test::TestConnectionText(), nullptr, QString(), &host);
      own.ProtocolObject.Formats = [] { return settings::FormatSettings::Invariant(); };
      own.ProtocolObject.Clock = &Pinned;
      own.CompilerObjectsCreate();
      own.Session = object->Session;
      interp::test::EvaluatorFixture mine;
      mine.compiler->ServerObjectLight = &own;
      mine.compiler->InProduction = true;
      TAllResultTypeExtended r;
      Game_Settle_Ticket(*mine.compiler, ticket, QStringLiteral("1234"), 0, 0, r);
      answers[i] = r.ResultString;
      mine.compiler->ServerObjectLight = &mine.service;
    });
  for (std::thread& t : runs) t.join();
  // Either thread may win; sorted, the refusal's 0 comes before the success's 1.
  answers.sort();
  EXPECT_EQ(answers,
            (QStringList{"0, Ticket was settled since 05/03/2024 09:07:02", "1, Successful."}));
  // Percentage 0 pays all that is still open, so one payment leaves 900 and two would leave 800.
  EXPECT_EQ(BalanceOf(alice), "900");
}

}  // namespace
}  // namespace zr::builtins::test
