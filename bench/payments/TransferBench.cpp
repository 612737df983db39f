// 500 account transfers against the same two ledger rows and balance moves bound by hand, one
// transaction per transfer, then the transfers again with one active hook, then 500 credit
// collections with the platform's share; all in the same run on the same database, three rounds
// alternating, best times and ratios printed. Needs the test
// database: tests/db/test-db start DIR, then source DIR/env.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

#include "script/interpreter/CompilerHost.h"
#include "script/payments/AccountTransfer.h"
#include "script/payments/CreditCollection.h"
#include "script/payments/PaymentServices.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace {

constexpr int kTransfers = 500;
// Sender, receiver and head account. Clean deletes by these three numbers, so they must not belong
// to accounts whose rows should be kept.
constexpr qint64 kFrom = 990000101, kTo = 990000102, kHead = 990000103;

class THost : public zr::runtime::TPlainServiceHost {
 public:
  // Code that asks the host for this account gets the bench's own head account, which Prepare
  // inserts and Clean removes.
  qint64 ZRHO() const override { return kHead; }
};

QString Env(const char* name) {
  return qEnvironmentVariable(name);
}

QString ConnectionText() {
  // When a socket is given, it replaces the host and port, and those two variables are ignored.
  const QString socket = Env("ZR_TEST_DB_SOCKET");
  const QString where =
      socket.isEmpty()
          ? QStringLiteral("Server=%1;Port=%2").arg(Env("ZR_TEST_DB_HOST"), Env("ZR_TEST_DB_PORT"))
          : QStringLiteral("Server=localhost;Socket=") + socket;
  return where +
         QStringLiteral(";User ID=%1;Password=%2;Database=%3")
             .arg(Env("ZR_TEST_DB_USER"), Env("ZR_TEST_DB_PASSWORD"), Env("ZR_TEST_DB_NAME"));
}

// Prints the server's error and returns false. Prepare stops at the first failure, while Clean
// ignores the result and goes on to the next table.
bool Exec(const QSqlDatabase& db, const QString& text) {
  QSqlQuery query(db);
  if (query.exec(text)) return true;
  std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
  return false;
}

void Clean(const QSqlDatabase& db) {
  const QString ids = QStringLiteral("(%1,%2,%3)").arg(kFrom).arg(kTo).arg(kHead);
  // The accounts table is keyed by NEng and the other two by AccountID. Comparing with a
  // std::string compares the text; two plain char pointers would compare addresses.
  for (const char* table : {"zraccounts", "zraccounttransactions", "zraccountbalances"})
    Exec(db,
         QStringLiteral("DELETE FROM %1 WHERE %2 IN %3")
             .arg(QLatin1String(table),
                  QLatin1String(table == std::string("zraccounts") ? "NEng" : "AccountID"), ids));
  for (const char* table : {"zrsmssettings", "zrussdaccesspointsappsnotifications"})
    Exec(db, QStringLiteral("DELETE FROM %1 WHERE AccountID IN %2").arg(QLatin1String(table), ids));
  // This table and the next name their account column differently, so they cannot join the loops
  // above.
  Exec(db, QStringLiteral("DELETE FROM zraccountsusers WHERE AccessAccountID IN %1").arg(ids));
  Exec(
      db,
      QStringLiteral("DELETE FROM zrcreditrevenushare WHERE PartnerSahreAccountID IN %1").arg(ids));
}

bool Prepare(const QSqlDatabase& db) {
  // Removes what an interrupted run may have left, so the inserts start from no rows for these
  // accounts.
  Clean(db);
  // The three inserts are chained, so a failed one skips the rest. The sender gets the financial
  // code that TransfersMilliseconds sends and a balance of 1e12, far above what the rounds take at
  // about 11 a transfer. The receiver starts at zero.
  return Exec(db, QStringLiteral("INSERT INTO zraccounts (NEng, HolderName) VALUES (%1, 'Bench "
                                 "Sender'), (%2, 'Bench Receiver'), (%3, 'Bench Head')")
                      .arg(kFrom)
                      .arg(kTo)
                      .arg(kHead)) &&
         Exec(db, QStringLiteral("INSERT INTO zraccountsusers (AccessAccountID, RootUser, "
                                 "LanguageID, UserPassWordFinancial) VALUES (%1, '1', 'EN', "
                                 "PASSWORD(OLD_PASSWORD('1234'))), (%2, '1', 'EN', NULL)")
                      .arg(kFrom)
                      .arg(kTo)) &&
         Exec(db, QStringLiteral("INSERT INTO zraccountbalances (AccountID, Currency, "
                                 "TransactionType, Amount) VALUES (%1, 'XAF', 0, 1e12), "
                                 "(%2, 'XAF', 0, 0)")
                      .arg(kFrom)
                      .arg(kTo));
}

// Statements the server ran for the connection (its session counter); the read itself is one.
qint64 Questions(const QSqlDatabase& db) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'")) || !query.next())
    return -1;
  // The row holds the counter's name in column 0 and its value in column 1. A failed read gives
  // -1.
  return query.value(1).toLongLong();
}

// Runs the same transfer `count` times and returns the total in milliseconds, or -1 at the first
// refusal, after printing its reason. The default count serves the timed rounds; main passes 10 to
// count statements.
double TransfersMilliseconds(zr::runtime::TServerObjectLight& object, int count = kTransfers) {
  zr::payments::TTransfer t;
  t.AccountID = kFrom;
  t.AccountIDTo = kTo;
  t.FinancialCode = QStringLiteral("1234");
  t.Amount = 10;
  t.Currency = QStringLiteral("XAF");
  // The sender bears the fee and the receiver none, which is what the hand-bound rows in Row
  // mirror.
  t.Options = QStringLiteral("{\"FromFee\":\"1\",\"ToFee\":\"0\"}");
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < count; ++i) {
    // A new result for each transfer, so the check below cannot read the success of an earlier
    // one.
    zr::interp::TAllResultTypeExtended r;
    zr::payments::TAccountTransfer(object).Run(t, r);
    if (!r.ResultBoolean) {
      std::fprintf(stderr, "transfer: %s\n", qPrintable(r.ResultString));
      return -1;
    }
  }
  return double(timer.nsecsElapsed()) / 1e6;
}

// Same accounts, amount and number of operations as the transfers, so the two times can be set
// side by side. It also returns -1 at the first refusal.
double CollectionsMilliseconds(zr::runtime::TServerObjectLight& object) {
  zr::payments::TCollection c;
  c.FromAccountID = kFrom;
  c.ToAccountID = kTo;
  c.ToAmount = 10;
  c.ToCurrency = QStringLiteral("XAF");
  c.TakeZRRevenueShare = true;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kTransfers; ++i) {
    zr::interp::TAllResultTypeExtended r;
    zr::payments::TCreditCollection(object).Run(c, r);
    if (!r.ResultBoolean) {
      std::fprintf(stderr, "collection: %s\n", qPrintable(r.ResultString));
      return -1;
    }
  }
  return double(timer.nsecsElapsed()) / 1e6;
}

// One ledger row and its balance move, as the posting makes them, bound by hand.
bool Row(QSqlQuery& insert, QSqlQuery& move, qint64 account, bool debit) {
  // The sender's row has entry 0, exit 10 and fee 1; the receiver's has entry 10, exit 0 and fee
  // 0. The order must match the column list prepared in BareMilliseconds.
  const QVariantList values{
      account, kFrom, kTo, debit ? 0 : 10,        debit ? 10 : 0, debit ? 1 : 0,
      0,       "XAF", 0,   "13/12/2026 10:00:00", 739597,         63903664800LL};
  for (const QVariant& value : values) insert.addBindValue(value);
  if (!insert.exec()) return false;
  // The sender's balance falls by 11, the amount of 10 plus the fee of 1, and the receiver's rises
  // by 10. The amount is bound first because its placeholder stands in SET, ahead of the account
  // in WHERE.
  move.addBindValue(debit ? -11 : 10);
  move.addBindValue(account);
  return move.exec();
}

double BareMilliseconds(const QSqlDatabase& db) {
  // All three statements are prepared once, before the timer starts, and reused for each transfer.
  QSqlQuery lock(db), insert(db), move(db);
  // Locks both balance rows before either changes. The fixed AccountID order means that
  // transactions locking the same pair this way do not wait on each other in a circle.
  if (!lock.prepare(QStringLiteral("SELECT Amount FROM zraccountbalances WHERE AccountID IN "
                                   "(?,?) AND Currency='XAF' AND TransactionType=0 ORDER BY "
                                   "AccountID FOR UPDATE")) ||
      !insert.prepare(QStringLiteral(
          "INSERT INTO zraccounttransactions (AccountID, TransferAccountIDFrom, "
          "TransferAccountIDTo, EntryAmount, ExitAmount, FromFee, ToFee, Currency, "
          "TransactionType, DateTime, IDDate, IDDateTime) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")) ||
      !move.prepare(QStringLiteral("UPDATE zraccountbalances SET Amount=Amount+? WHERE "
                                   "AccountID=? AND Currency='XAF' AND TransactionType=0")))
    return -1;
  // The parameter is const, and transaction() and commit() are not const methods. The copy refers
  // to the same connection, so the statements prepared above run inside its transactions.
  QSqlDatabase connection = db;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kTransfers; ++i) {
    // Begin and commit sit inside the loop, so each of the 500 transfers pays for its own commit,
    // along with one locking read, two inserts and two updates.
    if (!connection.transaction()) return -1;
    lock.addBindValue(kFrom);
    lock.addBindValue(kTo);
    if (!lock.exec() || !Row(insert, move, kFrom, true) || !Row(insert, move, kTo, false) ||
        !connection.commit())
      return -1;
  }
  return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (Env("ZR_TEST_DB_NAME").isEmpty()) {
    std::fprintf(stderr, "no test database: tests/db/test-db start DIR; source DIR/env\n");
    return 1;
  }
  zr::payments::RegisterPaymentServices();
  // The hook added further down is script text, so the compiler's host is set before any transfer
  // runs.
  zr::interp::TCompilerHost hooksHost;
  hooksHost.ExecutableName = QStringLiteral("ZANDOREL.EXE");
  zr::interp::SetCompilerHost(hooksHost);
  // Declared before the object that keeps company with its address, so it is destroyed later than
  // the object.
  THost host;
  zr::runtime::TServerObjectLight object(ConnectionText(), nullptr, QString(), &host);
  // Prepare runs only if the database opened, as the second test is skipped when the first already
  // fails.
  if (!object.DataBase.isOpen() || !Prepare(object.DataBase)) {
    std::fprintf(stderr, "the test database did not open or take the bench rows\n");
    return 1;
  }
  object.Session.LanguageID = QStringLiteral("EN");
  // The counter is read before and after ten transfers, and the second read adds one to it. With
  // 50 before and 171 after, (171 - 50 - 1) / 10 gives 12 statements per transfer. These ten are
  // not part of the timed rounds.
  const qint64 before = Questions(object.DataBase);
  TransfersMilliseconds(object, 10);
  const double statements = double(Questions(object.DataBase) - before - 1) / 10;
  // Each figure keeps its best round. A failed round returns -1, which is lower than any time and
  // so stays in the minimum until it is checked below.
  double ours = 1e300, bare = 1e300, hooked = 1e300, collected = 1e300;
  for (int round = 0; round < 3; ++round) {
    ours = std::min(ours, TransfersMilliseconds(object));
    bare = std::min(bare, BareMilliseconds(object.DataBase));
    collected = std::min(collected, CollectionsMilliseconds(object));
  }
  // Added only after the plain rounds, so their figures hold no hook cost. The doubled quotes are
  // SQL escapes: the stored script assigns 'OK' in single quotes.
  Exec(object.DataBase,
       QStringLiteral("INSERT INTO zrsmssettings (AccountID, OnBeforeCreditInOut, "
                      "OnBeforeCreditInOutCode) VALUES (%1, '1', 'VAR RESULT : STRING;\nRESULT "
                      ":= ''OK'';')")
           .arg(kTo));
  for (int round = 0; round < 3; ++round) hooked = std::min(hooked, TransfersMilliseconds(object));
  // Comes before the failure checks, so the bench rows are cleared on either outcome.
  Clean(object.DataBase);
  // A failed collection leaves the transfers' figures standing.
  if (collected < 0) std::fprintf(stderr, "the collections failed: their figures are left out\n");
  // The collections are not tested here, so their failure does not change the exit code.
  if (ours < 0 || bare < 0 || hooked < 0) {
    std::fprintf(stderr, "a transfer failed\n");
    return 1;
  }
  std::printf("transfers                     %d\n", kTransfers);
  // Total milliseconds become microseconds for one transfer: 1000 ms over 500 transfers is 2000
  // us.
  std::printf("account transfer         %10.1f ms  (%7.1f us each)\n", ours,
              ours * 1000 / kTransfers);
  std::printf("statements per transfer   %10.1f\n", statements);
  std::printf("rows bound by hand       %10.1f ms  (%7.1f us each)\n", bare,
              bare * 1000 / kTransfers);
  std::printf("with one active hook     %10.1f ms  (%7.1f us each)\n", hooked,
              hooked * 1000 / kTransfers);
  // Skipped after a failure, when the value is -1 and not a time.
  if (collected >= 0)
    std::printf("collections with share   %10.1f ms  (%7.1f us each)\n", collected,
                collected * 1000 / kTransfers);
  std::printf("ratio (transfer / bare)  %10.3f\n", ours / bare);
  // The times are in milliseconds, hence the factor of 1000: 500 transfers in 2000 ms make 250 per
  // second.
  std::printf("transfers per second      %10.1f (bare rows: %.1f)\n", kTransfers * 1000 / ours,
              kTransfers * 1000 / bare);
  std::printf("ratio (hooked / bare)    %10.3f\n", hooked / bare);
  // Sets the hooked transfers against the plain ones, which singles out the cost of the hook: 1.2
  // means a fifth more time. The ratio above it also contains the cost of the transfer itself.
  std::printf("ratio (hooked / plain)   %10.3f\n", hooked / ours);
  if (collected >= 0) std::printf("ratio (collection / bare)%10.3f\n", collected / bare);
  return 0;
}
