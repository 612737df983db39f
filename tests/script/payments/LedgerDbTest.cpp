// Balances with their currency fall-back, rates, posting and sealing against the test database.
#include <gtest/gtest.h>

#include "script/runtime/service/iTable.h"
#include "tests/script/payments/PaymentsDbFixture.h"
#include "tests/support/script/SocialTablesLock.h"

namespace zr::payments::test {
namespace {

// Checks how balances are looked up and converted, how rates are derived and how a ledger row
// moves a balance and gets its seal. Each test starts from the same three currencies and two
// rates, adds the balance rows it needs and calls the services through the helpers. Results are
// checked both in the returned record and in the tables. StatementsSince is called once to set a
// mark and again to count, so no helper that queries the database may run between the two calls
// unless its statements are meant to count.
class LedgerDb : public PaymentsDb {
 protected:
  void SetUp() override {
    PaymentsDb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The script-service tests empty the currencies under the same lock; these put theirs back.
    ASSERT_TRUE(builtins::test::LockSocialTables(db));
    // Rows left by other tests would clash with or double the ones inserted next; currencies with
    // other codes stay as they are.
    Run("DELETE FROM ZRCurrencies WHERE AlphabeticCode IN ('EUR', 'XAF', 'USD')");
    Run("INSERT INTO ZRCurrencies (AlphabeticCode, Currency) VALUES ('EUR', 'Euro'), "
        "('XAF', 'CFA franc BEAC'), ('USD', 'US dollar')");
    // Only these tests touch the rates; each starts from the two EUR-based rows.
    Run("DELETE FROM ZRCurrenciesRates");
    // With EUR as the base of both rows, XAF to EUR has to be an inverse and XAF to USD a cross of
    // the two.
    Run("INSERT INTO ZRCurrenciesRates (BaseCurrencyCode, EquivCurrencyCode, Rate) VALUES "
        "('EUR', 'XAF', 655.957), ('EUR', 'USD', 1.1)");
  }
  void BalanceRow(const char* currency, const char* amount, int type = 0) {
    Run(QStringLiteral("INSERT INTO zraccountbalances (AccountID, Currency, TransactionType, "
                       "Amount) VALUES (%1, '%2', %3, %4)")
            .arg(Acc(), currency)
            .arg(type)
            .arg(amount));
  }
  // The service fills the record passed by reference; success, currency, amount and rate are all
  // read from it.
  interp::TAllResultTypeExtended Balance(const QString& currency, int type) {
    interp::TAllResultTypeExtended r;
    Services().GetUserBalance(account, currency, type, r);
    return r;
  }
  // One ledger row of the account, posted as the services post theirs.
  void Post(const QList<std::pair<const char*, const char*>>& columns) {
    // This is the service object's own table, not a fresh one. A failed append ends just this
    // helper, since ASSERT returns from the function it stands in, and the test goes on with the
    // failure recorded.
    runtime::TiTable& insert = *object->iTable;
    ASSERT_TRUE(object->iTableAppend(&insert, "ZRAccountTransactions", {}));
    insert.SetFieldValue("AccountID", Acc());
    insert.SetFieldValue("TransferAccountIDFrom", Acc());
    insert.SetFieldValue("TransferAccountIDTo", "9");
    insert.SetFieldValue("Currency", "XAF");
    insert.SetFieldValue("TransactionType", "0");
    // The caller's columns are set after the defaults, so a test can also replace one of those.
    for (const auto& [name, value] : columns) insert.SetFieldValue(name, value);
    insert.Post(false, false, false, 2);
  }
  // Reads the XAF row of type 0, the same currency and type that Post uses by default.
  QString BalanceColumn(const char* column) {
    return One(QStringLiteral("SELECT %1 FROM zraccountbalances WHERE AccountID=%2 AND "
                              "Currency='XAF' AND TransactionType=0")
                   .arg(QLatin1String(column), Acc()));
  }
};

// 10 EUR at 655.957 make 6559.57 XAF. ResultString names the currency the money is held in, not
// the one asked for, and ResultDouble1 carries the rate used.
TEST_F(LedgerDb, ABalanceInAnotherCurrencyIsConvertedAtItsRate) {
  BalanceRow("EUR", "10");
  const auto r = Balance("XAF", 0);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "EUR");
  EXPECT_DOUBLE_EQ(r.ResultDouble1, 655.957);
  EXPECT_DOUBLE_EQ(r.ResultDouble, 6559.57);
  EXPECT_EQ(r.ResultInteger, 0);
}

// The 10 EUR would be worth far more than 3 XAF, yet the row in the asked currency is taken alone,
// at rate 1: balances are neither added up nor compared by value.
TEST_F(LedgerDb, TheOwnRowWinsOverOtherCurrencies) {
  BalanceRow("EUR", "10");
  BalanceRow("XAF", "3");
  const auto r = Balance("XAF", 0);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "XAF");
  EXPECT_DOUBLE_EQ(r.ResultDouble, 3);
  EXPECT_DOUBLE_EQ(r.ResultDouble1, 1);
}

// Negative and zero rows are not worth converting. The answer is still a success, with amount 0,
// so a caller cannot tell from ResultBoolean that there is money.
TEST_F(LedgerDb, NoPositiveBalanceAnswersZeroInTheAskedCurrency) {
  BalanceRow("EUR", "-5");
  BalanceRow("USD", "0");
  const auto r = Balance("XAF", 0);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "XAF");
  EXPECT_DOUBLE_EQ(r.ResultDouble, 0);
  EXPECT_DOUBLE_EQ(r.ResultDouble1, 1);
}

// The first case has both values wrong and is answered for the type, which shows the order of the
// checks; the second has a valid type and so reaches the currency.
TEST_F(LedgerDb, UnknownCreditTypeIsNamedBeforeTheCurrency) {
  const struct {
    int type;
    const char* currency;
    const char* text;
  } cases[] = {{9, "QQQ", "Invalid Credit Type"}, {0, "QQQ", "Invalid Currency"}};
  for (const auto& c : cases) {
    const auto r = Balance(c.currency, c.type);
    EXPECT_FALSE(r.ResultBoolean) << c.text;
    EXPECT_EQ(r.ResultString, c.text);
  }
}

TEST_F(LedgerDb, UpdateUserBalanceRunsNothing) {
  BalanceRow("XAF", "7");
  StatementsSince();
  EXPECT_FALSE(Services().UpdateUserBalance(account, "XAF", 0));
  // The count is taken before BalanceColumn, whose own query would otherwise be in it.
  EXPECT_EQ(StatementsSince(), 0);
  EXPECT_EQ(BalanceColumn("Amount"), "7");
}

// No row has XAF as its base. XAF to USD divides the two EUR rates, 1.1 / 655.957, and USD to XAF
// turns the division round, about 596.32.
TEST_F(LedgerDb, RatesDirectInverseAndCrossThroughEur) {
  const struct {
    const char* base;
    const char* equiv;
    double rate;
  } cases[] = {{"XAF", "USD", 1.1 / 655.957},
               {"XAF", "EUR", 1 / 655.957},
               {"EUR", "XAF", 655.957},
               {"USD", "XAF", 655.957 / 1.1},
               {"XAF", "XAF", 1}};
  for (const auto& c : cases) {
    const auto r = Services().GetCurrencyRate(c.base, c.equiv);
    EXPECT_TRUE(r.ResultBoolean) << c.base << "->" << c.equiv;
    EXPECT_DOUBLE_EQ(r.ResultDouble, c.rate) << c.base << "->" << c.equiv;
  }
  // A fixed text of 15 digits checks the cross rate against a written value and not against the
  // same division done in the test.
  EXPECT_EQ(QString::number(Services().GetCurrencyRate("XAF", "USD").ResultDouble, 'g', 15),
            "0.00167693918961151");
}

// Equal codes give rate 1 and the amount unchanged without asking the database, for the rate as
// well as for the amount.
TEST_F(LedgerDb, EqualCodesNeedNoStatement) {
  StatementsSince();
  EXPECT_DOUBLE_EQ(Services().GetCurrencyRate("XAF", "XAF").ResultDouble, 1);
  const auto amount = Services().GetCurrencyRateAmount("XAF", "XAF", 12.5);
  EXPECT_TRUE(amount.ResultBoolean);
  EXPECT_DOUBLE_EQ(amount.ResultDouble, 12.5);
  EXPECT_EQ(StatementsSince(), 0);
}

// 2 x 655.957 keeps its three decimals as 1311.914, although XAF amounts are usually whole.
// Callers that need a payable amount must round it themselves.
TEST_F(LedgerDb, AmountsAreConvertedWithoutRounding) {
  const auto r = Services().GetCurrencyRateAmount("EUR", "XAF", 2);
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_DOUBLE_EQ(r.ResultDouble, 1311.914);
  EXPECT_DOUBLE_EQ(r.ResultDouble1, 655.957);
  const auto cross = Services().GetCurrencyRateAmount("XAF", "USD", 655.957);
  EXPECT_DOUBLE_EQ(cross.ResultDouble, 1.1);
}

// Without the EUR to USD row the cross has one leg only. The refused conversion hands back the
// amount as it came, 40, so ResultDouble means nothing until ResultBoolean has been checked.
TEST_F(LedgerDb, AMissingRateIsRefused) {
  Run("DELETE FROM ZRCurrenciesRates WHERE EquivCurrencyCode='USD'");
  const auto rate = Services().GetCurrencyRate("XAF", "USD");
  EXPECT_FALSE(rate.ResultBoolean);
  EXPECT_EQ(rate.ResultString, "Can not complete exchange, can not exchange currency");
  const auto amount = Services().GetCurrencyRateAmount("XAF", "USD", 40);
  EXPECT_FALSE(amount.ResultBoolean);
  EXPECT_DOUBLE_EQ(amount.ResultDouble, 40);
  EXPECT_EQ(amount.ResultString, rate.ResultString);
}

TEST_F(LedgerDb, AZeroRateIsNoRate) {
  // Its inverse would be infinite and make any balance look worth converting.
  Run("UPDATE ZRCurrenciesRates SET Rate=0 WHERE EquivCurrencyCode='XAF'");
  // The first pair needs the inverse of the zero rate and the second divides by it; both are
  // refused.
  EXPECT_FALSE(Services().GetCurrencyRate("XAF", "EUR").ResultBoolean);
  EXPECT_FALSE(Services().GetCurrencyRate("XAF", "USD").ResultBoolean);
  BalanceRow("XAF", "100");
  // The 100 XAF cannot be converted, so the account counts as having nothing in EUR.
  EXPECT_DOUBLE_EQ(Balance("EUR", 0).ResultDouble, 0);
}

// The fee is taken on top of the amount: 1000 - 250 - 5 = 745. Posting alone does this; the test
// never updates the balance itself.
TEST_F(LedgerDb, APostedDebitMovesTheBalanceAndSealingUsesTheRowsNEng) {
  BalanceRow("XAF", "1000");
  Post({{"ExitAmount", "250"}, {"FromFee", "5"}});
  EXPECT_EQ(BalanceColumn("Amount"), "745");
  EXPECT_EQ(BalanceColumn("TransactionsCount"), "1");

  const QString where = "FROM zraccounttransactions WHERE AccountID=" + Acc();
  // The posted row carries a provisional value, and sealing finds the row by account and that
  // value. It has to be read before sealing replaces it.
  const QString provisional = One("SELECT LineIntegrity " + where);
  const auto sealed = Services().ZRLockTransactionIntegrityID(Acc(), provisional);
  EXPECT_TRUE(sealed.ResultBoolean);
  EXPECT_EQ(QString::number(sealed.ResultInteger), One("SELECT NEng " + where));
  const QString separator = host.IntegritySeparator();
  // The database works out the expected seal from nine columns in this order. NEng is the first of
  // them and exists only after the insert, which is why sealing is a separate step after posting.
  EXPECT_EQ(One("SELECT LineIntegrity " + where),
            One(QStringLiteral("SELECT PASSWORD(CONCAT_WS('%1', NEng, AccountID, "
                               "TransferAccountIDFrom, TransferAccountIDTo, EntryAmount, "
                               "ExitAmount, Currency, TransactionType, IDDateTime)) ")
                    .arg(separator) +
                where));
  EXPECT_EQ(sealed.ResultString, One("SELECT LineIntegrity " + where));

  // The provisional value is gone after the first sealing, so the second finds no row. That still
  // counts as success; ResultInteger 0 is what tells the caller that nothing was sealed.
  const auto again = Services().ZRLockTransactionIntegrityID(Acc(), provisional);
  EXPECT_TRUE(again.ResultBoolean);
  EXPECT_EQ(again.ResultInteger, 0);
  EXPECT_EQ(again.ResultString, "");
  EXPECT_EQ(object->ZRBalanceIntegrityID("1", Acc(), "1", "XAF", "0", "0", "1", "2"), "");
}

// One row has two zero amounts, the other leaves ExitAmount out. Neither changes the 30, but each
// is counted as a transaction, hence 2.
TEST_F(LedgerDb, ARowWithoutAmountsMovesNothing) {
  BalanceRow("XAF", "30");
  const QList<std::pair<const char*, const char*>> rows[] = {
      {{"EntryAmount", "0"}, {"ExitAmount", "0"}}, {{"EntryAmount", "0"}}};
  for (const auto& columns : rows) Post(columns);
  EXPECT_EQ(BalanceColumn("Amount"), "30");
  EXPECT_EQ(BalanceColumn("TransactionsCount"), "2");
}

}  // namespace
}  // namespace zr::payments::test
