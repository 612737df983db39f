// Against the test database: session variables of a session family, the session row as
// variables, and the release of a waiting input's row.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QUuid>

#include "CompilerFixture.h"
#include "tests/db/TestDatabase.h"

namespace zr::interp::test {
namespace {

// Checks the compiler's database work on real tables: the tests seed rows, let the compiler load
// session or app variables or run a script, and compare its lists, the session object or the row
// written back. SetUp gives one connection to both doubles, the service object and the layer's
// pooled one, and fills the session that the queries start from. The seeding helpers stamp their
// rows with the test's own tag and account, so rows left by other tests do not count.
class RunDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a fatal failure in the base SetUp ends only that function, so without this check
    // the lines below would go on with a database that was never made ready.
    if (IsSkipped() || HasFailure()) return;
    fx.compiler->DatabaseEnabled = true;
    fx.service.UseDataBase(db);
    fx.layer.pooled.UseDataBase(db);
    TTerminalUserSession& s = fx.service.session;
    s.AccountID = account;
    s.UserID = 3;
    s.IsActiveSession = 1;
    s.SessionID = Id("own");
  }
  void TearDown() override {
    // The doubles' queries let go of the connection before the fixture removes it.
    fx.service.UseDataBase(QSqlDatabase());
    fx.layer.pooled.UseDataBase(QSqlDatabase());
    TestDatabaseFixture::TearDown();
  }
  // Identifiers of this test only: parallel tests share the tables.
  QString Id(const char* name) const { return tag + u'-' + QString::fromLatin1(name); }
  // Values bind by position, one for each question mark. A failed ASSERT leaves only this helper:
  // the test is marked failed but its next lines still run.
  void Exec(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(sql));
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // A null parent makes the session the root of a family. User 3 matches the session of SetUp, and
  // 41 and "pw" are the values the last test expects to come back from this row.
  void Session(const QString& id, const QString& parent) {
    Exec(QStringLiteral("INSERT INTO zrterminaluserssessions (Session, ParentSession, AccountID, "
                        "UserID, NEng, msIsdn, ConnectionID, UserConnectionSession, LanguageID) "
                        "VALUES (?,?,?,?,?,?,?,?,?)"),
         {id, parent, account, 3, 9, "225", 41, "pw", "EN"});
  }
  // The stored value is the name in lower case; account and user match the session of SetUp, so
  // only the session identifier decides whether a variable is found.
  void Variable(const QString& name, const QString& session, const QString& group) {
    Exec(QStringLiteral("INSERT INTO zrterminaluserssessions_global_variables (Name, Value, "
                        "GroupID, AccountID, UserID, SessionID, ScriptID) VALUES (?,?,?,?,?,?,?)"),
         {name, name.toLower(), group, account, 3, session, 0});
  }

  CompilerFixture fx;
  // Twelve hexadecimal digits, new with each test's fixture object; Id("own") then reads like
  // 0123456789ab-own.
  const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
  // The mask clears the top bit, so the account is never negative and fits a signed 32-bit column.
  const qint64 account = qint64(QUuid::createUuid().data1 & 0x7fffffff);
};

TEST_F(RunDb, SessionFamilyVariablesLoadOnceUnlessRefreshed) {
  Session(Id("grand"), QString());
  Session(Id("parent"), Id("grand"));
  Session(Id("own"), Id("parent"));
  Session(Id("child"), Id("own"));
  // A second root under the same account and user: X may stay out of the list only because no
  // parent link joins it to the family.
  Session(Id("other"), QString());
  Variable("G", Id("grand"), "g");
  Variable("P", Id("parent"), "g");
  Variable("O", Id("own"), "g");
  Variable("C", Id("child"), "g");
  Variable("X", Id("other"), "g");
  ASSERT_TRUE(fx.compiler->SessionVariableSynchronise(false));
  QStringList names = *fx.compiler->SessionVariablesNames;
  names.sort();
  EXPECT_EQ(names, (QStringList{"C", "G", "O", "P"}));
  Variable("O2", Id("own"), "g");
  // False means nothing was read again: O2 is in the table by now, yet the list keeps its four
  // names.
  EXPECT_FALSE(fx.compiler->SessionVariableSynchronise(false));
  EXPECT_EQ(fx.compiler->SessionVariablesNames->size(), 4);
  EXPECT_TRUE(fx.compiler->SessionVariableSynchronise(true));
  // Five, not nine: a refresh replaces the four names loaded before instead of appending to them.
  EXPECT_EQ(fx.compiler->SessionVariablesNames->size(), 5);
}

TEST_F(RunDb, QuoteInSessionIdChangesNoQuery) {
  Session(Id("own"), QString());
  Variable("O", Id("own"), "g");
  // The identifier with its quotes has to be compared as one value. No row carries it, so the list
  // stays empty although O exists under the plain identifier.
  fx.service.session.SessionID = Id("own") + QStringLiteral("' OR '1'='1");
  ASSERT_TRUE(fx.compiler->SessionVariableSynchronise(true));
  EXPECT_TRUE(fx.compiler->SessionVariablesNames->isEmpty());
}

TEST_F(RunDb, AppVariablesOfTheConnection) {
  fx.service.session.ConnectionID = 41;
  fx.service.session.AppID = 8;
  Exec(QStringLiteral("INSERT INTO zrterminalusersapps_global_variables (Name, Value, GroupID, "
                      "AccountID, UserID, ConnectionID, AppID) VALUES (?,?,?,?,?,?,?)"),
       {"A", "1", "g", account, 3, 41, 8});
  // Apart from name and value this row differs from the first only in its connection, 42 against
  // 41, so B can be left out for that reason alone.
  Exec(QStringLiteral("INSERT INTO zrterminalusersapps_global_variables (Name, Value, GroupID, "
                      "AccountID, UserID, ConnectionID, AppID) VALUES (?,?,?,?,?,?,?)"),
       {"B", "2", "g", account, 3, 42, 8});
  ASSERT_TRUE(fx.compiler->SessionAppVariableSynchronise(false));
  EXPECT_EQ(*fx.compiler->SessionAppVariablesNames, QStringList{QStringLiteral("A")});
  EXPECT_EQ(*fx.compiler->SessionAppVariablesValues, QStringList{QStringLiteral("1")});
}

TEST_F(RunDb, SessionRowBecomesVariablesAndReleaseWritesTheInputRow) {
  Session(Id("own"), QString());
  fx.compiler->InProduction = true;
  fx.compiler->ZRPlatform = QStringLiteral("PF_JOBWORKER");
  fx.service.session.GUIType = 1;
  const QString reference = Id("ref");
  TInputRecord waiting;
  waiting.SessionID = Id("own");
  waiting.TimeOut = 30;
  const int index = fx.layer.InputRecordAdd(waiting);
  // The same reference goes into the record in memory and into the table row; it is the link by
  // which the run's release reaches the row.
  fx.layer.InputRecordUpdate(index, [&](TInputRecord& r) { r.InputReference = reference; });
  // The status starts at 0, so the 2 read at the end must have been written by the run.
  Exec(QStringLiteral("INSERT INTO zrussdflow_inputs_references (SessionID, ReferenceID, Status) "
                      "VALUES (?,?,?)"),
       {Id("own"), reference, "0"});

  TiCodeSource code;
  TAllResultTypeExtended result;
  // After the C++ escapes the script holds 'a''b"c\d', whose value is a'b"c\d. Quote, double quote
  // and backslash must all reach the column unchanged.
  fx.compiler->ExecuteExpression(
      QStringLiteral("VAR RESULT, GOTOUSSDCODE : STRING; RESULT := 'OK'; "
                     "GOTOUSSDCODE := 'a''b\"c\\d';"),
      code, &fx.service, nullptr, nullptr, nullptr, false, QString(), nullptr, result);
  for (const char* name : {"SESSION", "CONNECTIONID", "USERCONNECTIONSESSION", "LANGUAGEID"})
    EXPECT_GE(code.VariableIndex(QString::fromLatin1(name)), 0) << name;
  // The helper fills several of these columns, NENG and MSISDN among them, so their absence is a
  // choice of the run and not a lack of data.
  for (const char* name : {"NENG", "ACCOUNTID", "USERID", "DATETIME", "IDDATE", "IDDATETIME",
                           "MSISDN", "MSISDNCODE", "PARENTSESSION"})
    EXPECT_LT(code.VariableIndex(QString::fromLatin1(name)), 0) << name;
  // This test never sets the connection on the session object; 41 can only come from the row.
  EXPECT_EQ(fx.service.session.ConnectionID, 41);
  QSqlQuery expected(db);
  // The server computes the expected hash itself, so the test carries no hash of its own; a server
  // without these functions stops the test here.
  ASSERT_TRUE(expected.exec(QStringLiteral("SELECT Password(Old_Password('pw'))")));
  ASSERT_TRUE(expected.next());
  EXPECT_EQ(fx.service.session.UserConnectionSession, expected.value(0).toString());

  // -1 reports that a waiting input took the result.
  EXPECT_EQ(result.ResultInteger5, -1);
  QSqlQuery row(db);
  row.prepare(QStringLiteral(
      "SELECT Status, GotoUssdCode FROM zrussdflow_inputs_references WHERE ReferenceID=?"));
  row.addBindValue(reference);
  ASSERT_TRUE(row.exec());
  ASSERT_TRUE(row.next());
  EXPECT_EQ(row.value(0).toString(), QStringLiteral("2"));
  EXPECT_EQ(row.value(1).toString(), QStringLiteral("a'b\"c\\d"));
}

}  // namespace
}  // namespace zr::interp::test
