// Operator transaction numbers against the test database: first row, counting on, refusals and
// runs of one process in parallel.
#include <gtest/gtest.h>

#include <QSet>
#include <thread>

#include "tests/script/payments/PaymentsDbFixture.h"

namespace zr::payments::test {
namespace {

class OperatorNumbersDb : public PaymentsDb {
 protected:
  void MakeOperator() {
    Run("INSERT INTO zrfinancialoperators (AccountID) VALUES (" + Acc() + ")");
  }
  QString Stored() {
    return One(
        "SELECT LastTransactionID FROM zrfinancialoperatorstransactionsids WHERE "
        "OperatorID=" +
        Acc());
  }
};

TEST_F(OperatorNumbersDb, AnOperatorCountsFromOne) {
  MakeOperator();
  const auto first = Services().GetFinancialOperatorLastTransactionID(account);
  EXPECT_TRUE(first.ResultBoolean);
  EXPECT_EQ(first.ResultInteger, 1);
  EXPECT_EQ(first.ResultString, "Successfull");
  // The text is set between two draws: the second hands it back in ResultString1 while the number
  // goes on from 1 to 2.
  Run("UPDATE zrfinancialoperatorstransactionsids SET LastTransactionText='MTN' WHERE "
      "OperatorID=" +
      Acc());
  const auto second = Services().GetFinancialOperatorLastTransactionID(account);
  EXPECT_TRUE(second.ResultBoolean);
  EXPECT_EQ(second.ResultInteger, 2);
  EXPECT_EQ(second.ResultString1, "MTN");
  EXPECT_EQ(Stored(), "2");
}

TEST_F(OperatorNumbersDb, RefusedOperators) {
  StatementsSince();
  const auto zero = Services().GetFinancialOperatorLastTransactionID(0);
  EXPECT_FALSE(zero.ResultBoolean);
  EXPECT_EQ(zero.ResultString, "Invalid OperatorID (0)");
  EXPECT_EQ(zero.ResultInteger, 0);
  // Operator 0 is refused before the database is asked.
  EXPECT_EQ(StatementsSince(), 0);

  const auto unknown = Services().GetFinancialOperatorLastTransactionID(account);
  EXPECT_FALSE(unknown.ResultBoolean);
  // ResultInteger is 1 although the call failed, so it must not be used before ResultBoolean is
  // checked. The refusal leaves no counter row behind.
  EXPECT_EQ(unknown.ResultInteger, 1);
  EXPECT_EQ(unknown.ResultString, "Unknowed OperatorID");
  EXPECT_EQ(Stored(), "<none>");
}

// The stored value is the largest signed 64-bit number, so the next one does not fit. The call
// answers 0 with an error text and does not wrap round to a negative number.
TEST_F(OperatorNumbersDb, AnOverflowIsAnErrorNotANumber) {
  MakeOperator();
  Run("INSERT INTO zrfinancialoperatorstransactionsids (OperatorID, LastTransactionID) VALUES (" +
      Acc() + ", 9223372036854775807)");
  const auto r = Services().GetFinancialOperatorLastTransactionID(account);
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultInteger, 0);
  EXPECT_FALSE(r.ResultString.isEmpty());
  EXPECT_EQ(r.Errors, r.ResultString);
}

TEST_F(OperatorNumbersDb, ServiceObjectsOfOneProcessNeverShareANumber) {
  MakeOperator();
  constexpr int kPerThread = 40;
  QList<qint64> numbers[3];
  std::vector<std::thread> threads;
  for (QList<qint64>& mine : numbers)
    threads.emplace_back([&mine, this] {
      // Each thread makes its own service object inside the thread, because a Qt database
      // connection may be used only in the thread that created it.
      runtime::TServerObjectLight own(zr::test::TestConnectionText(), nullptr, QString(), &host);
      builtins::IAccountServices& services = builtins::AccountServicesOf(&own);
      for (int i = 0; i < kPerThread; ++i)
        mine.append(services.GetFinancialOperatorLastTransactionID(account).ResultInteger);
    });
  // Each list is filled by one thread only, so no lock is needed, but none may be read before the
  // joins.
  for (std::thread& t : threads) t.join();
  QSet<qint64> all;
  for (const QList<qint64>& mine : numbers)
    for (qint64 n : mine) all.insert(n);
  // The set drops repeats, so 3 x 40 = 120 entries mean that no number was given twice. A last
  // number of 120 then shows that none was skipped either.
  EXPECT_EQ(all.size(), 3 * kPerThread);
  EXPECT_FALSE(all.contains(0));
  EXPECT_EQ(Stored(), QString::number(3 * kPerThread));
}

}  // namespace
}  // namespace zr::payments::test
