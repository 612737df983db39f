// Transfers at the same time on connections of their own, and a connection lost around the
// commit.
#include <gtest/gtest.h>

#include <QMutex>
#include <atomic>
#include <thread>
#include <vector>

#include "tests/script/payments/TransferDbFixture.h"

namespace zr::payments::test {
namespace {

// Runs real transfers against the test database and checks balances and ledger rows afterwards.
// The two threaded tests start eight threads that each call Sender, which reports through one
// shared Outcome; totals are read only after every thread has been joined. The other two tests set
// the fixture's seam before calling Transfer, so that the service's connection is killed at a
// chosen stage.
class TransferConcurrencyDb : public TransferDb {
 protected:
  struct Outcome {
    // Atomic because all sender threads increment it without taking the mutex.
    std::atomic<int> Done{0};
    QMutex Mutex;
    // Guarded by Mutex while the senders run; the tests read it without the lock only after the
    // joins.
    QStringList Unexpected;  // failures other than a short balance
  };
  // Count transfers of Amount from one party to the other, on a service object of the thread.
  void Sender(qint64 from, qint64 to, int count, double amount, Outcome& outcome) {
    // Built inside the thread so that no two senders share a database connection; only the
    // fixture's host is shared, by pointer.
    runtime::TServerObjectLight own(zr::test::TestConnectionText(), nullptr, QString(), &host);
    own.ProtocolObject.Formats = [] { return settings::FormatSettings::Invariant(); };
    own.Session.LanguageID = QStringLiteral("EN");
    for (int i = 0; i < count; ++i) {
      // Empty options carry no fees, so each success moves exactly the amount and the expected
      // totals stay simple.
      TTransfer t = Send(amount, QString(), QString());
      t.AccountID = from;
      t.AccountIDTo = to;
      t.SkipPIN = true;
      TAllResultTypeExtended r;
      TAccountTransfer(own).Run(t, r);
      // A short balance is neither counted nor recorded: it is the expected answer once the money
      // is gone.
      if (r.ResultBoolean) {
        ++outcome.Done;
      } else if (!r.ResultString.startsWith(QLatin1String("Insufficient balance"))) {
        const QMutexLocker lock(&outcome.Mutex);
        outcome.Unexpected.append(r.ResultString);
      }
    }
  }
  double Sum() { return BalanceOf(alice).toDouble() + BalanceOf(bern).toDouble(); }
  QString ConnectionID() {
    QSqlQuery query(object->DataBase);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT CONNECTION_ID()")) && query.next());
    return query.value(0).toString();
  }
};

TEST_F(TransferConcurrencyDb, OneBalanceIsNeverSpentTwice) {
  SetBalance(alice, "500");
  SetBalance(bern, "0");
  Outcome outcome;
  std::vector<std::thread> threads;
  // Four threads try 13 times and four try 12, so 100 attempts of 10 ask for 1000 while only 500
  // is there: exactly 50 can succeed. The thread number is captured by value because the loop goes
  // on changing it.
  for (int thread = 0; thread < 8; ++thread)
    threads.emplace_back([&, thread] { Sender(alice, bern, thread < 4 ? 13 : 12, 10, outcome); });
  for (std::thread& t : threads) t.join();
  EXPECT_TRUE(outcome.Unexpected.isEmpty()) << outcome.Unexpected.join(" | ").toStdString();
  EXPECT_EQ(outcome.Done, 50);
  EXPECT_EQ(BalanceOf(alice), "0");
  EXPECT_EQ(Sum(), 500);
  EXPECT_EQ(LedgerRows(alice), "50");
}

TEST_F(TransferConcurrencyDb, OppositeTransfersKeepTheSum) {
  SetBalance(alice, "500");
  SetBalance(bern, "500");
  Outcome outcome;
  std::vector<std::thread> threads;
  // Odd threads send from alice to bern and even ones back, 4 x 25 = 100 each way. Neither balance
  // of 500 can run short, so all 200 transfers must succeed and cancel out.
  for (int thread = 0; thread < 8; ++thread)
    threads.emplace_back([&, thread] {
      Sender(thread % 2 ? alice : bern, thread % 2 ? bern : alice, 25, 1, outcome);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_TRUE(outcome.Unexpected.isEmpty()) << outcome.Unexpected.join(" | ").toStdString();
  EXPECT_EQ(outcome.Done, 200);
  EXPECT_EQ(BalanceOf(alice), "500");
  EXPECT_EQ(Sum(), 1000);
}

TEST_F(TransferConcurrencyDb, AConnectionLostBeforeTheCommitPostsNothing) {
  // Taken from the service object's own connection, the one the transfer uses, and before the
  // transfer starts.
  const QString connection = ConnectionID();
  seam = [&](TAccountTransfer::TStage stage) {
    if (stage == TAccountTransfer::TStage::BeforeCommit) Run("KILL CONNECTION " + connection);
  };
  const TAllResultTypeExtended r = Transfer(Send(100));
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Server internal transfer error.");
  EXPECT_EQ(LedgerRows(alice), "0");
  EXPECT_EQ(LedgerRows(bern), "0");
  // Still the 1000 that SetUp gave her: neither the amount nor the fee was taken.
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_EQ(Notices(bern), "0");
}

TEST_F(TransferConcurrencyDb, AFailingNoticeLeavesTheTransferDone) {
  const QString connection = ConnectionID();
  seam = [&](TAccountTransfer::TStage stage) {
    if (stage == TAccountTransfer::TStage::AfterCommit) Run("KILL CONNECTION " + connection);
  };
  const TAllResultTypeExtended r = Transfer(Send(100));
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Successful transfer of 100 XAF");
  EXPECT_EQ(LedgerRows(alice), "1");
  // 1000 less the 100 sent and the FromFee of 5 from Send's default options.
  EXPECT_EQ(BalanceOf(alice), "895");
  EXPECT_EQ(Notices(bern), "0");
}

}  // namespace
}  // namespace zr::payments::test
