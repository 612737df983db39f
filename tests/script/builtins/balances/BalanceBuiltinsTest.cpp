// The balance rows: their checks, the account asked for, the balance service's answer on the
// database road, the whole-balance list over an in-memory database, the list arguments read
// item by item, and the money built-ins' own balance read on a borrowed service object.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/balances/BalanceLists.h"
#include "script/builtins/frame/DateClock.h"
#include "tests/support/script/MoneyFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the balance rows against a service double that records the calls it gets and returns
// prepared answers, so most tests need no ledger.
class BalanceBuiltinsTest : public ::testing::Test {
 protected:
  void SetUp() override { f.OnTerminalRoad(); }
  TAllResultTypeExtended Call(const char* name, const std::vector<Arg>& args) {
    return f.Call(name, args);
  }
  MoneyFixture f;
};

TEST_F(BalanceBuiltinsTest, CountAndTypeChecks) {
  // The same wording appears in the count messages and in a type message, so the expected texts
  // are built from one copy.
  const QString credit =
      "CreditType : Integer(0=Principal,1=sms,2=calls,3=Inquiries,4=Votes,5=Card)";
  // The first three cases give too many or too few arguments, the others the right count with a
  // wrong type. The credit type must be an integer for the single balance, but text for the list
  // variant, which is why I("1") is refused there.
  const struct {
    const char* name;
    std::vector<Arg> args;
    QString inner;  // the check's own message, inside the frame's wrapping
    bool copied;    // also the answer's start
  } cases[] = {
      {"CREDITGETMYBALANCE",
       {S("XAF"), I("1"), S("3")},
       "Invalid parameters count for function call [CREDITGETMYBALANCE(Currency : String, " +
           credit + ")]",
       true},
      {"CREDITGETUSERBALANCE",
       {S("XAF")},
       "Invalid parameters count for function call [CREDITGETUSERBALANCE(Currency : String, " +
           credit + "), AccountID : String]",
       true},
      {"CREDITGETUSERBALANCEEXT",
       {S("XAF")},
       "Invalid parameters count for function call [CREDITGETUSERBALANCEEXT(Currencies : String "
       "(Comma seperated), CreditTypes : STRING(Comma seperated)), AccountID : String]",
       false},
      {"CREDITGETUSERBALANCE",
       {S("XAF"), S("1")},
       "Invalid parameters type for function \"" + credit + "\"",
       true},
      {"CREDITGETMYBALANCE",
       {I("1"), I("1")},
       "Invalid parameters type for function \"Currency\"",
       true},
      {"CREDITGETUSERBALANCEEXT",
       {S("'XAF'"), I("1")},
       "Invalid parameters type for function \"CreditType : STRING (Comma seperated eg 0,2,4)\"",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inner.toStdString());
    const TAllResultTypeExtended r = Call(c.name, c.args);
    const QString errors =
        "Unexpected error in function " + QString::fromLatin1(c.name) + ". [" + c.inner + "]";
    EXPECT_EQ(r.Errors, errors);
    // The answer is the check's message, if copied, then ". Error : " and the wrapped error. With
    // `copied` false it begins directly with ". Error : ".
    EXPECT_EQ(r.ResultString, (c.copied ? c.inner : QString()) + ". Error : " + errors);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // The checks end the call before the balance service is asked.
  EXPECT_TRUE(f.service.Calls().isEmpty());
}

TEST_F(BalanceBuiltinsTest, DatabaseAnswerRoundsDownOrGivesTheReason) {
  // A balance that is found is rounded towards minus infinity, so -0.25 becomes "-1" and not "0".
  // One that is not found keeps its decimals and is followed by the reason, as in "12.5 Invalid
  // Currency".
  const struct {
    bool found;
    double amount;
    const char* reason;
    QString answer;
  } cases[] = {
      {true, 250.75, "XAF", "250"},
      {true, -0.25, "XAF", "-1"},
      {true, 0, "XAF", "0"},
      {false, 0, "Invalid Credit Type", "0 Invalid Credit Type"},
      {false, 12.5, "Invalid Currency", "12.5 Invalid Currency"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    TAllResultTypeExtended balance;
    balance.ResultBoolean = c.found;
    balance.ResultDouble = c.amount;
    balance.ResultString = QString::fromLatin1(c.reason);
    f.service.Answer("GetUserBalance", balance);
    const TAllResultTypeExtended r = Call("CREDITGETMYBALANCE", {S("XAF"), I("1")});
    EXPECT_EQ(r.ResultString, c.answer);
    EXPECT_EQ(r.ResultBoolean, c.found);
    // The two flags differ on purpose: ResultBoolean tells whether a balance was found,
    // ResultBoolean1 is true even when only a reason came back.
    EXPECT_TRUE(r.ResultBoolean1);
    // The number keeps its decimals; only the text is rounded, so 250.75 stays 250.75 next to
    // "250".
    EXPECT_EQ(r.ResultDouble, c.amount);
  }
}

TEST_F(BalanceBuiltinsTest, AccountAskedForByOwner) {
  interp::TTerminalUserSession& s = f.service.session;
  // Owner 9 may name the account, so 314 is asked for. Owner 41 passes the same argument, but it
  // is ignored and account 77 is used, as it is when owner 9 names none. CREDITGETMYBALANCE asks
  // for the owner's own account, 41.
  const struct {
    qint64 owner;
    const char* name;
    std::vector<Arg> args;
    const char* call;
  } cases[] = {
      {9, "CREDITGETUSERBALANCE", {S("XAF"), I("1"), S("314")}, "GetUserBalance(314|XAF|1)"},
      {41, "CREDITGETUSERBALANCE", {S("XAF"), I("1"), S("314")}, "GetUserBalance(77|XAF|1)"},
      {9, "CREDITGETUSERBALANCE", {S("XAF"), I("2")}, "GetUserBalance(77|XAF|2)"},
      {41, "CREDITGETMYBALANCE", {S("EUR"), I("0")}, "GetUserBalance(41|EUR|0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    s.OwnerAccountID = c.owner;
    Call(c.name, c.args);
    // The recorded calls pile up over the cases, so the newest one is compared.
    EXPECT_EQ(f.service.Calls().last(), c.call);
  }
  // An account the platform's code names must be a number: the executor's failure form.
  s.OwnerAccountID = 9;
  const TAllResultTypeExtended r = Call("CREDITGETUSERBALANCE", {S("XAF"), I("1"), S("abc")});
  EXPECT_EQ(r.ResultString,
            "0,Compiler function [Exception] CREDITGETUSERBALANCE :'abc' is not a valid integer "
            "value");
}

TEST(BalanceLists, ItemsAreReadOneByOne) {
  const struct {
    const char* currencies;
    // An empty list and no value mean different things: empty text is valid and sets no filter,
    // while nullopt refuses the whole text, even if some of its items are well formed.
    std::optional<QStringList> codes;
  } currencies[] = {
      {"", QStringList{}},
      {"'XAF'", QStringList{"XAF"}},
      {"'XAF', 'EUR' ,'x1'", QStringList{"XAF", "EUR", "x1"}},
      {"XAF", std::nullopt},
      {"'XAF') OR (1=1", std::nullopt},
      {"'X'A'", std::nullopt},
      {"'XAF',", std::nullopt},
      {"''", std::nullopt},
      {"'\u00c9UR'", std::nullopt},
  };
  // The codes are read as UTF-8 so that the accented letter arrives as one character and is
  // refused as a letter outside the accepted set, not as broken bytes.
  for (const auto& c : currencies)
    EXPECT_EQ(ParseCurrencyList(QString::fromUtf8(c.currencies)), c.codes) << c.currencies;
  // 2147483648 is one more than a 32-bit int can hold and is refused, not wrapped to a negative
  // number. A minus sign and spaces around an item are accepted; an empty item is not.
  const struct {
    const char* types;
    std::optional<QList<int>> codes;
  } types[] = {
      {"", QList<int>{}},     {"0,2, 4", QList<int>{0, 2, 4}}, {"-1", QList<int>{-1}},
      {"0,,2", std::nullopt}, {"1) OR (1=1", std::nullopt},    {"2147483648", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : types)
    EXPECT_EQ(ParseCreditTypeList(QString::fromLatin1(c.types)), c.codes) << c.types;
}

// Puts the balance tables into the in-memory database and makes the service read from it. Account
// 77 has three balances and account 314 has none, which separates the stored list from the made-up
// one.
class BalanceListTest : public BalanceBuiltinsTest {
 protected:
  void SetUp() override {
    BalanceBuiltinsTest::SetUp();
    QSqlQuery q(f.names);
    q.exec("ALTER TABLE zrAccounts ADD COLUMN DefaultCurrency TEXT");
    // The default currency of account 314 is what its made-up rows show.
    q.exec("UPDATE zrAccounts SET DefaultCurrency='XAF' WHERE NEng='314'");
    q.exec(
        "CREATE TABLE zraccountbalances (AccountID INTEGER, Currency TEXT, "
        "TransactionType INTEGER, Amount REAL, LastUpdateTime TEXT)");
    q.exec("CREATE TABLE zraccountbalancestype (TransactionType INTEGER, TypeName TEXT)");
    // Type 9 gets no name here although a balance uses it, so the list has to keep a row whose
    // type is unknown.
    q.exec("INSERT INTO zraccountbalancestype VALUES (0, 'Principal'), (2, 'calls')");
    q.exec(
        "INSERT INTO zraccountbalances VALUES (77, 'XAF', 0, 7.5, 't1'), "
        "(77, 'EUR', 2, 3, 't2'), (77, 'XAF', 9, 1, 't3')");
    f.service.UseDataBase(f.names);
    // Fixes how amounts are written, so 7.5 does not turn into "7,5" under another setting.
    f.run.UseDecimalSeparator(u'.');
    SetDateClock({[] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)); }, {}});
  }
  // The clock is not part of the fixture, so a fixed one left in place would reach later tests.
  void TearDown() override { SetDateClock(SystemDateClock()); }
};

TEST_F(BalanceListTest, RowsFilteredByBoundItems) {
  // A row reads amount, currency, type, type name and time, joined by "*", and rows are joined by
  // "***". Both filters must match: 'XAF','EUR' with "2, 9" drops the type 0 row. The nameless
  // type 9 leaves its field empty, as in "9**t3".
  const struct {
    const char* currencies;
    const char* types;
    const char* list;
  } cases[] = {
      {"", "", "7.5*XAF*0*Principal*t1***3*EUR*2*calls*t2***1*XAF*9**t3"},
      {"'XAF'", "", "7.5*XAF*0*Principal*t1***1*XAF*9**t3"},
      {"'XAF','EUR'", "2, 9", "3*EUR*2*calls*t2***1*XAF*9**t3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const TAllResultTypeExtended r = Call("CREDITGETUSERBALANCEEXT", {S(c.currencies), S(c.types)});
    EXPECT_EQ(r.ResultString, c.list);
    EXPECT_TRUE(r.ResultBoolean1);
  }
}

TEST_F(BalanceListTest, AnAccountWithoutBalancesGetsSixMadeUpRows) {
  const QString at = QStringLiteral("05/03/2024 09:07:02");
  // In a language without texts the name is dropped together with its separator, so a row has four
  // fields, not five: "0*XAF*0*" and then the time.
  const struct {
    const char* language;
    QString first, last;
  } cases[] = {
      {"EN", "0*XAF*0*Principal*" + at, "0*XAF*5*Card*" + at},
      {"FR", "0*XAF*0*Principal*" + at, "0*XAF*5*Carte*" + at},
      {"DE", "0*XAF*0*" + at, "0*XAF*5*" + at},
  };
  // As owner 9 the call may name account 314, the one without balances; for another owner the
  // third argument would not count.
  f.service.session.OwnerAccountID = 9;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    f.service.session.LanguageID = QString::fromLatin1(c.language);
    // The filters do not apply to the made-up rows.
    const QStringList rows =
        Call("CREDITGETUSERBALANCEEXT", {S("'USD'"), S("1"), S("314")}).ResultString.split("***");
    // One row for each credit type from 0 to 5.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.first(), c.first);
    EXPECT_EQ(rows.last(), c.last);
  }
  // The language is still "DE" from the last round, so the second row has no name either. Empty
  // filters give the same rows as the filters above.
  EXPECT_EQ(Call("CREDITGETUSERBALANCEEXT", {S(""), S(""), S("314")}).ResultString.split("***")[1],
            "0*XAF*1*" + at);
}

TEST_F(BalanceListTest, AListThatIsNotItemsRunsNoStatement) {
  // Each argument is malformed once while the other is valid or empty, so both have to be checked
  // before a statement is built.
  for (const auto& args : {std::vector<Arg>{S("'XAF') OR (1=1"), S("")},
                           std::vector<Arg>{S("'XAF'"), S("0) OR (1=1")}}) {
    // Emptied first, so that any SQL found after the call was put there by the call.
    f.service.GeneralPurposeQuery(1)->SQL.clear();
    const TAllResultTypeExtended r = Call("CREDITGETUSERBALANCEEXT", args);
    EXPECT_TRUE(
        r.ResultString.startsWith("0,Compiler function [Exception] "
                                  "CREDITGETUSERBALANCEEXT :Invalid "))
        << r.ResultString.toStdString();
    EXPECT_TRUE(f.service.GeneralPurposeQuery(1)->SQL.isEmpty());
  }
}

TEST_F(BalanceBuiltinsTest, CoreBalanceHandsTheBorrowedObjectBack) {
  // The pooled double offers no balance service: the failure is swallowed, the object returned.
  f.run.layer.pooled.inTransaction = true;
  // The fixture may have borrowed objects already, so the test compares the growth of the counters
  // and not their totals.
  const int lent = f.run.layer.lent;
  const std::size_t handedBack = f.run.layer.handedBack.size();
  const TAllResultTypeExtended r = GetCoreUserBalance(*f.run.compiler, "XAF", 1);
  EXPECT_TRUE(r.ResultString.isEmpty());
  EXPECT_EQ(f.run.layer.lent, lent + 1);
  // Exactly one hand-back for the one loan. The assertion also guards the calls to back() that
  // follow.
  ASSERT_EQ(f.run.layer.handedBack.size(), handedBack + 1);
  EXPECT_EQ(f.run.layer.handedBack.back().object, &f.run.layer.pooled);
  EXPECT_EQ(f.run.layer.handedBack.back().type, 1);
  EXPECT_FALSE(f.run.layer.handedBack.back().boolParam);
  EXPECT_EQ(f.run.layer.pooled.rollbacks, QStringList{"plain"});
}

}  // namespace
}  // namespace zr::builtins::test
