// The statement family on the test database for the platform's own account: SQL functions read
// back through the cursor built-ins, statements with bound parameters on the run's or a pooled
// connection, and row inserts checked against the table's real columns.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/settings/Settings.h"
#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/mysql/StatementFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the query, statement and insert built-ins by name through the fixture and checks their
// answers against what a separate query reads from the tables. Each test starts with the single
// row (5, 'old') in zrtest_items, held under a lock. The fixture's layer counts the pooled objects
// lent and handed back, which shows which connection a call used. Two tests change the session's
// owner to account 57 to see what other accounts may do.
class MysqlDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zrtest_items")));
    Exec("DELETE FROM zrtest_items");
    Exec("INSERT INTO zrtest_items (id, v) VALUES (5, 'old')");
    f.OnDatabase(db);
  }
  void TearDown() override {
    // The settings object is shared by the whole process. Left set, this value would still apply
    // to later tests, so it is cleared here even when a test stopped halfway.
    settings::Settings::instance().SetDeployment(QLatin1String(kScriptFunctionDSN), QString());
    // The run's queries go first, so that none is still held when the pooled object and the
    // service drop the database.
    f.run.compiler->SQLQuery.clear();
    f.run.layer.pooled.DropDataBase();
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }
  void Exec(const char* sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
  }
  // Keeps NULL apart from empty text and from a missing row, which the DateTime and LineIntegrity
  // checks depend on.
  QString Value(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<none>");
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
  }

  StatementFixture f{9};
};

TEST_F(MysqlDb, AFunctionBecomesANamedQueryTheCursorBuiltinsRead) {
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT 1 AS a UNION SELECT 2"}).ResultString,
            "2 Row(s)");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUES", {"q", "a", ";", "'"}).ResultString, "'1';'2'");
  EXPECT_EQ(f.CallTexts("QUERY_FIRST", {"q"}).ResultString, "1");
  // The first "2" is the record's position and the second the value sought; they agree only
  // because the second row holds 2.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE_LOCATE", {"q", "a", "2"}).ResultString,
            "1, row Located at record : \"2\", with value \"2\" for column \"a\"");
  EXPECT_EQ(f.CallTexts("QUERY_CLOSE", {"q"}).ResultString, "1, Query Closed");
  const TAllResultTypeExtended next = f.CallTexts("QUERY_NEXT", {"q"});
  EXPECT_EQ(Head(next), "0. Query \"Q\" not active");
  EXPECT_FALSE(next.ResultBoolean1);
  // For an unknown name the two counters differ: this one answers -1 as text with 0 as the
  // integer, while QUERY_FIELDSCOUNT puts -1 in the integer.
  const TAllResultTypeExtended records = f.CallTexts("QUERY_RECORDSCOUNT", {"nope"});
  EXPECT_EQ(Head(records), "-1");
  EXPECT_EQ(records.ResultInteger, 0);
  EXPECT_EQ(f.CallTexts("QUERY_FIELDSCOUNT", {"nope"}).ResultInteger, -1);

  // The same name is opened again in its entry.
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"Q", "SELECT NOW()"}).ResultString, "1 Row(s)");
  // Still one entry: "Q" and "q" are the same name, and closing the query did not remove its
  // entry.
  EXPECT_EQ(f.run.compiler->NBSQLQueriesProd, 1);
  // A statement error keeps the entry and reports the statement.
  const TAllResultTypeExtended bad = f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT nope_fn()"});
  EXPECT_TRUE(bad.ResultString.startsWith(QStringLiteral("0,"))) << bad.ResultString.toStdString();
  EXPECT_TRUE(
      bad.ResultString.endsWith(QStringLiteral("\r\n\r\nSQLQuery: \r\nSELECT nope_fn()\r\n")));
  // The text up to the first carriage return is "0," followed by the message, and Errors holds
  // that message alone.
  EXPECT_EQ(QStringLiteral("0,") + bad.Errors, bad.ResultString.section(u'\r', 0, 0));
  // ResultBoolean1 stays true for a failed statement, so callers must look at the leading "0," to
  // notice it.
  EXPECT_TRUE(bad.ResultBoolean1);
}

TEST_F(MysqlDb, FunctionsOfOtherAccountsRunOnTheRestrictedConnectionWhenOneIsSet) {
  f.service.session.OwnerAccountID = 57;
  const int lent = f.run.layer.lent;
  const std::size_t handedBack = f.run.layer.handedBack.size();
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT 1"}).ResultString, "1 Row(s)");
  // With no restricted connection set, the function borrows nothing from the pool, even for
  // account 57.
  EXPECT_EQ(f.run.layer.lent, lent);
  settings::Settings::instance().SetDeployment(QLatin1String(kScriptFunctionDSN),
                                               QStringLiteral("Server=restricted"));
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT 2 AS n"}).ResultString, "1 Row(s)");
  EXPECT_EQ(f.run.layer.lent, lent + 1);
  // ASSERT rather than EXPECT, because back() on an empty list would be undefined.
  ASSERT_EQ(f.run.layer.handedBack.size(), handedBack + 1);
  EXPECT_EQ(f.run.layer.handedBack.back().type, 1);
  // The rows were copied before the object went back.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "n"}).ResultString, "2");
}

TEST_F(MysqlDb, AStatementRunsWithItsParametersBound) {
  f.ParamsArray(QStringLiteral("P"), {{"id", "5"}});
  // The array is stored as "P" and asked for as "p", so case does not matter. The C++ literal
  // sends a\b, which MySQL by default reads as a backspace; the next check shows that the
  // backslash is kept.
  EXPECT_EQ(f.CallTexts("MYSQL_EXECUTE", {"UPDATE zrtest_items SET v='a\\b' WHERE id=:id", "", "p"})
                .ResultString,
            "1,1,Done");
  EXPECT_EQ(Value("SELECT v FROM zrtest_items WHERE id=5"), "a\\b");
  // Parameters end with their statement: ":x" of a later one is plain text.
  EXPECT_EQ(
      f.CallTexts("MYSQL_EXECUTE", {"UPDATE zrtest_items SET v=':x' WHERE id=5"}).ResultString,
      "1,1,Done");

  const TAllResultTypeExtended missing =
      f.CallTexts("MYSQL_EXECUTE", {"UPDATE zrtest_items SET v='z'", "", "nope"});
  EXPECT_EQ(Head(missing), "");
  EXPECT_TRUE(missing.Errors.contains(
      QStringLiteral("Params array not found in function call [MYSQL_EXECUTE...)]")));
  // The refused UPDATE has no WHERE and would have changed this row to 'z', so the old value
  // proves that it never ran.
  EXPECT_EQ(Value("SELECT v FROM zrtest_items WHERE id=5"), ":x");

  const TAllResultTypeExtended bad = f.CallTexts("MYSQL_EXECUTE", {"UPDATE nope SET a=1"});
  EXPECT_TRUE(bad.ResultString.startsWith(QStringLiteral("0, Exception, ")))
      << bad.ResultString.toStdString();
  EXPECT_TRUE(bad.ResultBoolean1);
}

TEST_F(MysqlDb, AnotherConnectionTextBorrowsAPooledObjectAndHandsItBack) {
  const int lent = f.run.layer.lent;
  const std::size_t handedBack = f.run.layer.handedBack.size();
  f.ParamsArray(QStringLiteral("P"), {{"id", "5"}});
  EXPECT_EQ(f.CallTexts("MYSQL_EXECUTE", {"UPDATE zrtest_items SET v='pooled' WHERE id=:id",
                                          "Server=other", "P", "zr_test"})
                .ResultString,
            "1,1,Done");
  EXPECT_EQ(Value("SELECT v FROM zrtest_items WHERE id=5"), "pooled");
  EXPECT_EQ(f.run.layer.lent, lent + 1);
  EXPECT_GE(f.run.layer.pooled.compilerObjectsCreated, 1);
  ASSERT_EQ(f.run.layer.handedBack.size(), handedBack + 1);
  // The query comes back with placeholder parsing off, so a colon in its next statement is not
  // taken for a parameter.
  EXPECT_FALSE(f.run.layer.pooled.queries[0]->ParamCheck());
  // A database name that is no plain name is refused before anything runs.
  EXPECT_EQ(
      f.CallTexts("MYSQL_EXECUTE", {"DELETE FROM zrtest_items", "", "", "x`; DROP"}).ResultString,
      "0, Exception, Invalid database name \"x`; DROP\"");
  // SetUp's row is still there, so the DELETE did not run.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM zrtest_items"), "1");
}

TEST_F(MysqlDb, InsertsTakeRealColumnsAndBoundValues) {
  // The ";" splits only the values, into 6 and x') --, while the names still split at the comma.
  // The quote and comment marks must arrive as plain data.
  EXPECT_EQ(f.CallTexts("MYSQL_INSERT", {"zrtest_items", "id, v", "6;x') --", ";"}).ResultString,
            "1, Row inserted in zrtest_items");
  EXPECT_EQ(Value("SELECT v FROM zrtest_items WHERE id=6"), "x') --");
  EXPECT_EQ(Value("SELECT IDDate FROM zrtest_items WHERE id=6"), "740000");
  EXPECT_EQ(f.CallTexts("MYSQL_INSERT", {"zrtest_items", "ID,V", "7,y", "", "", "1"}).ResultString,
            "1, Row inserted in zrtest_items");
  EXPECT_EQ(Value("SELECT DateTime FROM zrtest_items WHERE id=7"), "<null>");

  // ok is the expected ResultBoolean1: false when the arguments themselves do not fit, true when
  // the table or field is not found and the answer starts with "0,".
  const struct {
    QStringList args;
    const char* text;
    bool ok;
  } refused[] = {
      {{"zrtest_items", "v", "1,2"},
       "Fields names (1) count MUST match Fields values (2) count. TableName: zrtest_items",
       false},
      {{"zrtest_items", "", ""}, "At leat one field name or field value required", false},
      {{"zrtest_items", "id,`v`=1", "8,z"},
       "0,Field \"`v`=1\" not found in table zrtest_items",
       true},
      {{"zrtest_items x", "id", "8"}, "0,Table \"zrtest_items x\" not found", true},
      {{"nope", "id", "8"}, "0,Table \"nope\" not found", true},
  };
  for (const auto& k : refused) {
    SCOPED_TRACE(k.args.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.CallTexts("MYSQL_INSERT", k.args);
    EXPECT_EQ(Head(r), k.text);
    EXPECT_EQ(r.ResultBoolean1, k.ok);
  }
  // Row 5 from SetUp plus the inserted 6 and 7; no refused call added one.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM zrtest_items"), "3");
}

TEST_F(MysqlDb, ALedgerRowIsSealedWithItsAccountAndIdentifier) {
  // SetUp does not empty the ledger table, so each run takes an account from 700000 to 1699999 by
  // the clock: a time ending in 123456 gives 823456.
  const QString account =
      QString::number(qint64(QDateTime::currentMSecsSinceEpoch() % 1000000) + 700000);
  EXPECT_EQ(
      f.CallTexts("MYSQL_INSERT", {"zraccounttransactions", "AccountID,LineIntegrity,Currency",
                                   account + ",forged,XAF"})
          .ResultString,
      "1, Row inserted in zraccounttransactions");
  const QString neng =
      Value("SELECT MAX(NEng) FROM zraccounttransactions WHERE AccountID=" + account);
  // The caller's "forged" was dropped. The column stays NULL here because the service object only
  // records the sealing call.
  EXPECT_EQ(Value("SELECT LineIntegrity FROM zraccounttransactions WHERE NEng=" + neng), "<null>");
  EXPECT_EQ(Value("SELECT DateTime FROM zraccounttransactions WHERE NEng=" + neng), "<null>");
  // The call carries the new row's NEng, which exists only once the row is inserted, so sealing
  // has to come second.
  EXPECT_EQ(f.service.Calls(),
            QStringList({"ZRLockTransactionIntegrityID(" + account + u'|' + neng + u')'}));
}

TEST_F(MysqlDb, OtherAccountsMayNotRunStatementsOrInserts) {
  f.service.session.OwnerAccountID = 57;
  // Both names get the same arguments, although they suit neither: the account is refused before
  // they matter.
  for (const char* name : {"MYSQL_EXECUTE", "MYSQL_INSERT"})
    EXPECT_EQ(Head(f.CallTexts(name, {"DELETE FROM zrtest_items", "id", "1"})),
              "Access denied to this function for your account.");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM zrtest_items"), "1");
}

}  // namespace
}  // namespace zr::builtins::test
