// Ledger rows and their balance, transactions and station messages against the private MariaDB.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <thread>

#include "script/interpreter/Errors.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/ServerPassword.h"
#include "script/runtime/service/iTable.h"
#include "tests/db/TestDatabase.h"

namespace zr::runtime {

using test::TestConnectionText;

namespace {

// Checks against a real server what a service object writes and how it handles its transactions
// and connection. `object` works over a connection of its own, while One and Balance read back
// through the base fixture's `db`, so the ledger checks see what another session sees. PostLine
// fills and posts one ledger row, and the expected hashes are recomputed by the server from the
// stored columns. SetUp draws an account number for each test, which keeps its rows apart from
// those of other tests in the same tables.
class LedgerDb : public test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // checked here before an object is opened on a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    object = NewObject();
    ASSERT_TRUE(object->DataBase.isOpen());
    // The upper bound is excluded, so the number runs from 1000000 to 1999999999. Being digits
    // only, it can be joined into the SQL texts below without quotes.
    account = QString::number(QRandomGenerator::global()->bounded(1000000, 2000000000));
  }
  void TearDown() override {
    // The object goes first, so that its connection is finished with before the base fixture tears
    // down.
    object.reset();
    TestDatabaseFixture::TearDown();
  }
  // The null second argument means no outside connection: each object opens its own from the text,
  // yet all of them count into the same `host`.
  std::unique_ptr<TServerObjectLight> NewObject() {
    return std::make_unique<TServerObjectLight>(TestConnectionText(), nullptr, QString(), &host);
  }
  // Ends the object's connection from the server's side.
  void KillConnection() {
    // CONNECTION_ID() names the session that asks, so it has to run on the object's connection.
    // The KILL then goes through `db`, which stays usable for later checks.
    QSqlQuery own(object->DataBase);
    ASSERT_TRUE(own.exec("SELECT CONNECTION_ID()") && own.next());
    QSqlQuery(db).exec("KILL CONNECTION " + own.value(0).toString());
  }
  QString One(const QString& text) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(text)) << query.lastError().text().toStdString();
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
  }
  // One ledger row of `account`, posted through `by`.
  static void PostLine(TServerObjectLight& by, const QString& account,
                       const QList<std::pair<const char*, const char*>>& amounts,
                       bool withCurrency = true) {
    TiTable& insert = *by.iTable;
    // The append must come before the field values, and Post ends the row. ASSERT_TRUE leaves only
    // this helper, not the calling test.
    ASSERT_TRUE(by.iTableAppend(&insert, "zrAccountTransactions", {}));
    insert.SetFieldValue("AccountID", account);
    insert.SetFieldValue("TransferAccountIDFrom", "1");
    insert.SetFieldValue("TransferAccountIDTo", "2");
    // Left out on request, to reach the refusal of a row without a currency.
    if (withCurrency) insert.SetFieldValue("Currency", "XAF");
    insert.SetFieldValue("TransactionType", "1");
    for (const auto& [name, value] : amounts) insert.SetFieldValue(name, value);
    insert.Post(false, false, false, 1);
  }
  QString Balance(const QString& column) {
    return One(
        QStringLiteral("SELECT %1 FROM zraccountbalances WHERE AccountID=%2").arg(column, account));
  }

  TPlainServiceHost host;
  std::unique_ptr<TServerObjectLight> object;
  QString account;
  const QString separator = QString::fromUtf8(kDefaultIntegritySeparator);
};

TEST_F(LedgerDb, LinesKeepTheBalanceAndBothHashes) {
  PostLine(*object, account, {{"ExitAmount", "500"}, {"FromFee", "10"}});
  // The exit amount and its fee both lower the balance: 0 - 500 - 10 = -510.
  EXPECT_EQ(Balance("Amount"), "-510");
  EXPECT_EQ(Balance("TransactionsCount"), "1");
  // The server recomputes the hash from the columns as stored, so any difference in their order,
  // format or separator shows up here. The balance row wraps PASSWORD() in MD5(); the transaction
  // row below does not.
  EXPECT_EQ(Balance("LineIntegrity"),
            One(QStringLiteral("SELECT MD5(PASSWORD(CONCAT_WS('%1', NEng, AccountID, Amount, "
                               "Currency, TransactionType, IDDateTime))) FROM zraccountbalances "
                               "WHERE AccountID=%2")
                    .arg(separator, account)));
  const QString lineId = One("SELECT LineID FROM zraccounttransactions WHERE AccountID=" + account);
  // The row was posted without a LineID, so one must have been filled in: 36 characters of
  // lower-case hex digits and dashes.
  EXPECT_TRUE(QRegularExpression("^[0-9a-f-]{36}$").match(lineId).hasMatch())
      << lineId.toStdString();
  // The entry amount was never set and is hashed as '0', next to the exit amount '500'. The fee of
  // 10 takes no part in this hash.
  EXPECT_EQ(One("SELECT LineIntegrity FROM zraccounttransactions WHERE AccountID=" + account),
            One(QStringLiteral("SELECT PASSWORD(CONCAT_WS('%1', LineID, AccountID, 1, 2, '0', "
                               "'500', 'XAF', 1, IDDateTime)) FROM zraccounttransactions WHERE "
                               "AccountID=%2")
                    .arg(separator, account)));

  PostLine(*object, account, {{"EntryAmount", "500"}, {"ToFee", "5"}});
  // A fee is taken off an incoming amount too: -510 + 500 - 5 = -15.
  EXPECT_EQ(Balance("Amount"), "-15");
  EXPECT_EQ(Balance("TransactionsCount"), "2");
}

// The provisional hash computed here equals the server's PASSWORD() for the texts hashed, and
// the integrity identifier gives the server's value on its first (asked) and later (native) calls.
TEST_F(LedgerDb, ThePasswordHashMatchesTheServers) {
  // The texts cover the empty case, multi-byte characters, control characters and a length of 300,
  // where a different encoding or a length limit would give another hash.
  const QString texts[] = {"",
                           "mypass",
                           "3805e697~#={<(seal-R7.3)>}=#~1750419372~#={<(s",
                           "Zoé ÿ €",
                           QString(300, QChar(u'x')),
                           QStringLiteral("tab\tnew\nline")};
  for (const QString& text : texts) {
    QSqlQuery query(db);
    // Binding the text brings quotes, tabs and line breaks to the server unchanged, without
    // escaping.
    query.prepare("SELECT PASSWORD(?)");
    query.addBindValue(text);
    ASSERT_TRUE(query.exec() && query.next()) << query.lastError().text().toStdString();
    EXPECT_EQ(NativeServerPassword(text), query.value(0).toString()) << text.toStdString();
  }
  for (const char* amount : {"100", "12.5"}) {
    // Two rounds are needed to pass through both the asked and the native path; the differing
    // amounts keep the second from merely repeating the first answer.
    const QString id = object->ZRTransactionIntegrityID("7", account, "1", "2", amount, "0", "XAF",
                                                        "0", "64065470215", {});
    // The fields are joined in the order of the call's arguments; the empty last argument adds
    // nothing to the text.
    const QString joined =
        QStringList{"7", account, "1", "2", amount, "0", "XAF", "0", "64065470215"}.join(separator);
    QSqlQuery query(db);
    query.prepare("SELECT PASSWORD(?)");
    query.addBindValue(joined);
    ASSERT_TRUE(query.exec() && query.next());
    EXPECT_EQ(id, query.value(0).toString()) << amount;
  }
}

// Neither thread finds a balance row at the start, so both may try to create it. One row must
// remain and no amount may be lost: 2 threads x 5 lines x 100 = 1000, with a count of 10.
TEST_F(LedgerDb, TwoFirstLinesAtOnceLeaveOneBalanceRow) {
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&] {
      // An exception leaving a thread's function would end the whole program, so it is counted and
      // checked after the join.
      try {
        // Each thread has its own object and session, so the two meet in the server and not in a
        // shared iTable.
        auto own = NewObject();
        for (int i = 0; i < 5; ++i) PostLine(*own, account, {{"EntryAmount", "100"}});
        own.reset();
      } catch (...) {
        ++failures;
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccountbalances WHERE AccountID=" + account), "1");
  EXPECT_EQ(Balance("Amount"), "1000");
  EXPECT_EQ(Balance("TransactionsCount"), "10");
}

TEST_F(LedgerDb, NoCurrencyFailsBeforeAnyStatement) {
  try {
    PostLine(*object, account, {{"EntryAmount", "1"}}, false);
    FAIL() << "posted without a currency";
  } catch (const interp::EZRException& e) {
    // The message ends with the query text between the brackets, and its being empty shows that no
    // statement had been built.
    EXPECT_TRUE(e.Message().endsWith(" : Full Query1 <> ")) << e.Message().toStdString();
  }
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccounttransactions WHERE AccountID=" + account), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccountbalances WHERE AccountID=" + account), "0");
}

TEST_F(LedgerDb, ALedgerLineJoinsTheCallersTransaction) {
  const int id = object->DataBaseBeginTransZR();
  ASSERT_GT(id, 0);
  PostLine(*object, account, {{"EntryAmount", "7"}});
  // The post must not commit by itself while the caller's transaction is open: the rollback
  // removes both the ledger row and the balance row. Success is answered with the identifier
  // passed in.
  EXPECT_EQ(object->DataBaseRollbackTranZR(id), id);
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccounttransactions WHERE AccountID=" + account), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM zraccountbalances WHERE AccountID=" + account), "0");
}

TEST_F(LedgerDb, TransactionIdentifiersAndRefusals) {
  const int id = object->DataBaseBeginTransZR();
  ASSERT_GT(id, 0);
  // Only one transaction can be open on an object. A second begin or a foreign identifier gives -1
  // and leaves the first one running, as the InTransaction check confirms.
  EXPECT_EQ(object->DataBaseBeginTransZR(), -1);
  EXPECT_EQ(object->DataBaseCommitTranZR(id + 1), -1);
  EXPECT_TRUE(object->InTransaction());
  EXPECT_EQ(object->DataBaseCommitTranZR(id), id);
  EXPECT_FALSE(object->InTransaction());
  // An identifier is spent once committed. Later ones are greater, so a stale one cannot end a
  // newer transaction.
  EXPECT_EQ(object->DataBaseCommitTranZR(id), -1);
  const int next = object->DataBaseBeginTransZR();
  EXPECT_GT(next, id);
  EXPECT_EQ(object->DataBaseRollbackTranZR(next), next);
}

TEST_F(LedgerDb, ReleaseRollsBackAndClosesUnlessQueriesOnly) {
  const auto Insert = [&](TServerObjectLight& by, const QString& text) {
    ASSERT_TRUE(by.iTableAppend(by.iTable.get(), "ServerDetailMessagesSec", {}));
    by.iTable->SetFieldValue("StationMessage", text);
    by.iTable->SetFieldValue("GroupMessage", account);
    by.iTable->Post(true, false, false, 1);
  };
  // The transaction is opened first so that the inserted row is still pending when Release is
  // called.
  ASSERT_GT(object->DataBaseBeginTransZR(), 0);
  Insert(*object, "kept");
  // With true, the transaction and the connection both survive; with false, the pending row is
  // rolled back and the connection closed.
  object->Release(true);
  EXPECT_TRUE(object->InTransaction());
  EXPECT_TRUE(object->DataBase.isOpen());
  object->Release(false);
  EXPECT_FALSE(object->InTransaction());
  EXPECT_FALSE(object->DataBase.isOpen());
  EXPECT_EQ(One("SELECT COUNT(*) FROM ServerDetailMessagesSec WHERE GroupMessage=" + account), "0");
}

TEST_F(LedgerDb, ACommitTheServerRefusesAnswersMinusOne) {
  const int id = object->DataBaseBeginTransZR();
  ASSERT_GT(id, 0);
  // The session is killed after the begin, so the commit is the first call to meet the lost
  // connection.
  KillConnection();
  EXPECT_EQ(object->DataBaseCommitTranZR(id), -1);
  EXPECT_EQ(host.ServiceCounters().NBQueriesTransactionsCommitFailed, 1);
}

// The chained commit keeps what came before it and opens a transaction of its own; a refused
// one leaves none open.
TEST_F(LedgerDb, ACommitAndChainKeepsTheWorkAndOpensTheNext) {
  // Read through `db`, so a row counts only once the chained commit has made it visible to another
  // session.
  const QString rows = "SELECT COUNT(*) FROM zraccounttransactions WHERE AccountID=" + account;
  const int id = object->DataBaseBeginTransZR();
  ASSERT_GT(id, 0);
  EXPECT_EQ(object->DataBaseCommitAndChainZR(id + 1), -1);
  PostLine(*object, account, {{"EntryAmount", "7"}});
  const int next = object->DataBaseCommitAndChainZR(id);
  EXPECT_GT(next, id);
  EXPECT_TRUE(object->InTransaction());
  EXPECT_EQ(One(rows), "1");
  PostLine(*object, account, {{"EntryAmount", "3"}});
  // Rolls back only the second transaction: the line of 3 goes, the line of 7 committed by the
  // chain stays.
  EXPECT_EQ(object->DataBaseRollbackTranZR(next), next);
  EXPECT_EQ(One(rows), "1");

  const int lost = object->DataBaseBeginTransZR();
  ASSERT_GT(lost, 0);
  KillConnection();
  EXPECT_EQ(object->DataBaseCommitAndChainZR(lost), -1);
  EXPECT_FALSE(object->InTransaction());
}

TEST_F(LedgerDb, StationMessagesCarryTheirSourceAndSkipEmptyTexts) {
  object->WriteStationMessage("hello " + account, "Server ipw", account);
  // The empty text must add no row, so the count for this group stays at 1 after two calls.
  object->WriteStationMessage("", "Server ipw", account);
  object->WriteStationMessageSec("sec " + account, "T", account);
  EXPECT_EQ(One("SELECT COUNT(*) FROM ServerDetailMessages WHERE GroupMessage=" + account), "1");
  EXPECT_EQ(One("SELECT Source FROM ServerDetailMessages WHERE GroupMessage=" + account),
            "zr_runtime_db_tests");
  EXPECT_EQ(One("SELECT StationMessage FROM ServerDetailMessagesSec WHERE GroupMessage=" + account),
            "sec " + account);
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

// Pooled objects move between threads: one made here posts from another thread.
TEST_F(LedgerDb, AnObjectServesABorrowerOnAnotherThread) {
  // A plain bool is enough, because join() orders the thread's write before the read below.
  bool posted = false;
  std::thread borrower([&] {
    PostLine(*object, account, {{"EntryAmount", "3"}});
    posted = true;
  });
  borrower.join();
  EXPECT_TRUE(posted);
  EXPECT_EQ(Balance("Amount"), "3");
}

}  // namespace
}  // namespace zr::runtime

namespace zr::runtime {
namespace {

TEST_F(LedgerDb, AnOutsideConnectionIsUsedButNeverClosed) {
  {
    TServerObjectLight bound({}, &db, "outside", &host);
    // The two flags tell a usable connection from one the object made itself. Here it is usable
    // but borrowed, so Release(false) and the destructor must both leave it open.
    EXPECT_TRUE(bound.DBInitiated);
    EXPECT_FALSE(bound.DataBaseCreated);
    PostLine(bound, account, {{"EntryAmount", "4"}});
    bound.Release(false);
    EXPECT_TRUE(db.isOpen());
  }
  // Checked again after the scope ends, to cover the destructor as well as Release.
  EXPECT_TRUE(db.isOpen());
  EXPECT_EQ(Balance("Amount"), "4");
}

}  // namespace
}  // namespace zr::runtime
