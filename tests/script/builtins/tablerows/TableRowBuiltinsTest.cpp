// The row copy, business page and token settlement built-ins over recording account services:
// who may call them on which road, and how each service answer becomes a status text; the
// business page's account check on an in-memory database.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QUuid>

#include "tests/script/builtins/tablerows/AccountFamiliesFixture.h"

namespace zr::builtins::test {
namespace {

// Drives the row copy, business page and token settlement built-ins against a service object that
// replays prepared answers and records its calls. A test sets the session and compiler state,
// prepares answers with this helper, makes the call, then compares the status text and the
// recorded calls. The recording is what proves a refusal came before the service was reached.
// Calls add up within one fixture, so tests either build a new fixture or compare against an
// earlier count.
TAllResultTypeExtended Answered(bool ok, const QString& text, qint64 id = 0,
                                const QString& text1 = {}) {
  TAllResultTypeExtended r;
  r.ResultBoolean = ok;
  r.ResultString = text;
  r.ResultInteger = id;
  r.ResultString1 = text1;
  return r;
}

// Each case combines owner, production, engine type and active session to reach one gate. Engine
// type 1 frees only the row copy from the owner and production checks: with it, account 57 is
// still refused a business page, and account 9 still needs production to settle a token.
TEST(TableRowGates, EachBuiltinRefusesBeforeItsServiceIsCalled) {
  const struct {
    const char* name;
    QStringList args;
    qint64 owner;
    bool production;
    int engine;
    int active;
    const char* answer;  // the result text before the failure report
    // Whether the service must have been reached; false means the gate answered alone.
    bool called;
  } cases[] = {
      {"DUPLICATETABLELINE",
       {"t", "1"},
       57,
       true,
       0,
       1,
       "0,Access denied to this function for your account.",
       false},
      {"DUPLICATETABLELINE",
       {"t", "1"},
       9,
       false,
       0,
       1,
       "0,Functuon (DUPLICATETABLELINE) works only on production session",
       false},
      // A stand-alone engine copies for any owner, without production.
      {"DUPLICATETABLELINE", {"t", "1"}, 57, false, 1, 1, "1,77", true},
      {"DUPLICATETABLELINE", {"t", "1"}, 9, false, -1, 1, "", false},
      {"DUPLICATETABLELINE",
       {"t", "1", "x"},
       9,
       true,
       0,
       1,
       "0,Invalid parameters count for function call [DUPLICATETABLELINE(TableName : String; "
       "LineID : String)]",
       false},
      {"CREATEBUSINESSPAGE",
       {"a"},
       57,
       true,
       1,
       1,
       "0:::Access denied to this function for your account.",
       false},
      {"CREATEBUSINESSPAGE",
       {"a"},
       9,
       true,
       0,
       0,
       "0:::Function (CREATEBUSINESSPAGE) works only on active session",
       false},
      {"CREATEBUSINESSPAGE",
       {"a"},
       9,
       false,
       0,
       1,
       "0:::Function (CREATEBUSINESSPAGE) works only on production session",
       false},
      {"CREATEBUSINESSPAGE",
       {},
       9,
       true,
       0,
       1,
       "0:::Invalid parameters count for function call [CREATEBUSINESSPAGE(BusinessData : "
       "String, AccountType : Integer); //Return String]",
       false},
      {"SETTLETRANSFERTOKEN",
       {"5"},
       57,
       true,
       1,
       1,
       "0:::Access denied to this function for your account.",
       false},
      {"SETTLETRANSFERTOKEN",
       {"5"},
       9,
       false,
       1,
       1,
       "0:::Functuon (SETTLETRANSFERTOKEN) works only on production session",
       false},
      {"SETTLETRANSFERTOKEN", {"5"}, 9, true, 0, 1, "1::: ok", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(
        k.name +
        (u' ' + QString::number(k.owner) + u' ' + QString::number(k.engine)).toStdString());
    // A new fixture for each case starts with no recorded calls, which the last check of the loop
    // relies on.
    AccountFamiliesFixture f(k.owner);
    f.run.compiler->InProduction = k.production;
    f.run.compiler->StandAloneEngineType = k.engine;
    f.service.session.IsActiveSession = k.active;
    // Both answers are prepared for every case, so a gate that let a call through would show it in
    // the text. The id 77 becomes "1,77".
    f.service.Answer("DuplicateTableLine", Answered(true, {}, 77));
    f.service.Answer("SettleTransferToken", Answered(true, "ok"));
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(Head(r), QString::fromUtf8(k.answer));
    // True when the service was called, and also for engine type -1, which calls nothing and
    // yields an empty text without counting as a refusal.
    EXPECT_EQ(r.ResultBoolean1, k.called || QByteArray(k.answer).isEmpty());
    EXPECT_EQ(!f.service.Calls().isEmpty(), k.called) << f.service.Calls().join(' ').toStdString();
  }
}

TEST(TableRowAnswers, ServiceAnswersBecomeStatusTexts) {
  AccountFamiliesFixture f(9);
  f.run.compiler->InProduction = true;
  f.service.Answer("DuplicateTableLine", Answered(false, "Line not found."));
  EXPECT_EQ(f.CallTexts("DUPLICATETABLELINE", {"zraccountbills", "8"}).ResultString,
            "0,Line not found.");
  f.service.Answer("SettleTransferToken", Answered(false, "Invalid TokenID"));
  TAllResultTypeExtended r = f.CallTexts("SETTLETRANSFERTOKEN", {"0"});
  EXPECT_EQ(r.ResultString, "0::: Invalid TokenID");
  // A service that says no still makes a completed call: the status is 0, but the flag stays true,
  // unlike at the gates.
  EXPECT_TRUE(r.ResultBoolean1);
  // The largest signed 64-bit value must reach the service digit for digit, which a narrower
  // integer or a double on the way would spoil.
  f.CallTexts("SETTLETRANSFERTOKEN", {"9223372036854775807"});
  // Compared before the two failing calls below, so the list holds just these three, in order.
  EXPECT_EQ(f.service.Calls(),
            (QStringList{"DuplicateTableLine(zraccountbills|8)", "SettleTransferToken(0)",
                         "SettleTransferToken(9223372036854775807)"}));
  // A copy that raises is answered with a blank after the comma; a token that is no integer
  // reaches the frame's report.
  f.service.Raise("DuplicateTableLine", "boom");
  EXPECT_EQ(f.CallTexts("DUPLICATETABLELINE", {"t", "1"}).ResultString, "0, boom");
  r = f.CallTexts("SETTLETRANSFERTOKEN", {"abc"});
  EXPECT_EQ(r.ResultString,
            "0,Compiler function [Exception] SETTLETRANSFERTOKEN :'abc' is not a valid integer "
            "value");
}

class BusinessPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random connection name keeps tests apart, since addDatabase replaces a connection that has
    // the same name.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                   QUuid::createUuid().toString(QUuid::Id128));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE zraccounts (NEng INTEGER, AccountType INTEGER)"));
    // Account 21 is the only one in the table; a session under another id finds no user.
    ASSERT_TRUE(q.exec("INSERT INTO zraccounts VALUES (21, 0)"));
    f.OnDatabase(db);
    f.service.session.IsActiveSession = 1;
    f.service.session.AccountID = 21;
  }

  // Nineteen positions "p0" ... "p18", position 10 given as "0".
  static QString Data(int positions = 19) {
    QStringList items;
    // Position 10 differs from the rest because its "0" is rewritten before it reaches the
    // service. Data(18) stops at p17, so index 18 is the first one missing.
    for (int i = 0; i < positions; ++i) items.append(i == 10 ? "0" : "p" + QString::number(i));
    return items.join(":::");
  }

  // Declared before f so that it is destroyed after it: f's destructor makes the service drop the
  // database first.
  QSqlDatabase db;
  AccountFamiliesFixture f{9};
};

TEST_F(BusinessPage, RegistersABusinessOwnedByTheSessionAccount) {
  // The script sees the answer's second text behind the status; the "OK" in the first does not
  // appear.
  f.service.Answer("ACCOUNT_REGISTRATION",
                   Answered(true, "OK", 0, "p0, You are welcome to the zandorel..."));
  EXPECT_EQ(f.CallTexts("CREATEBUSINESSPAGE", {Data()}).ResultString,
            "1::: p0, You are welcome to the zandorel...");
  f.CallTexts("CREATEBUSINESSPAGE", {Data(), "3"});
  QStringList expected;
  // The service gets 32 fields joined by semicolons: p0 to p18 in their places, except that field
  // 9 is blank and field 10 turns from "0" into "1". Fields 19 to 31 are blank.
  for (int i = 0; i < 32; ++i)
    expected.append(i == 9 || i > 18 ? QString() : i == 10 ? "1" : "p" + QString::number(i));
  const QString data = expected.join(';');
  // After the data come the session's account, 21, and the account type: 1 when the script gives
  // none, otherwise its second argument, here 3.
  EXPECT_EQ(f.service.Calls(), (QStringList{"ACCOUNT_REGISTRATION(" + data + "|21|1)",
                                            "ACCOUNT_REGISTRATION(" + data + "|21|3)"}));
}

TEST_F(BusinessPage, RefusalsAndMalformedDataAreAnsweredWithoutRegistering) {
  f.service.Answer("ACCOUNT_REGISTRATION", Answered(false, "NO", 0, "Account already exist..."));
  EXPECT_EQ(f.CallTexts("CREATEBUSINESSPAGE", {Data()}).ResultString,
            "0::: Account already exist...");
  // The refusal above did reach the service, so the later check compares with this count and not
  // with zero.
  const int registered = int(f.service.Calls().size());
  const struct {
    QStringList args;
    const char* answer;
  } cases[] = {
      {{Data(18)}, "0::: List index out of bounds (18)"},
      {{Data(), "x"}, "0::: 'x' is not a valid integer value"},
  };
  // Malformed data is answered in the same "0::: " form as a refusal by the service, and the flag
  // stays true.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.answer);
    const TAllResultTypeExtended r = f.CallTexts("CREATEBUSINESSPAGE", k.args);
    EXPECT_EQ(r.ResultString, k.answer);
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // No row exists for account 22, so the call stops at the user check. That answer starts with
  // "0," instead of "0:::" and clears the flag.
  f.service.session.AccountID = 22;
  const TAllResultTypeExtended r = f.CallTexts("CREATEBUSINESSPAGE", {Data()});
  EXPECT_EQ(Head(r), "0,Functuon (CREATEBUSINESSPAGE): Current active User Not found");
  EXPECT_FALSE(r.ResultBoolean1);
  // Neither the malformed calls nor the unknown user added a registration.
  EXPECT_EQ(f.service.Calls().size(), registered);
}

}  // namespace
}  // namespace zr::builtins::test
