// The FDO family on the test database: connections from parameter arrays and their shared
// definition, composed selects read back by the cursor built-ins, statements and row inserts for
// the platform's own account, and the reports of what fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>

#include "script/interpreter/SQLConnection.h"
#include "script/services/ConnectionDefinitions.h"
#include "script/services/EditorResultPages.h"
#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"
#include "tests/support/script/ResultPagesDouble.h"

namespace zr::builtins::test {
namespace {

// Drives the FDO built-ins by name through the frame executor and checks both the answer texts and
// the rows they leave. SetUp stores the connection lines in array P and opens connection C from
// them; later calls pass that name, and named queries are read back with QUERY_FIELDVALUE. The
// script works on its own connection, while the inherited db is a second one used to look at
// stored rows. The fixture starts as account 9, and one test switches to another account after the
// connection is open.
class FdoDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // tested here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The process id and the fixture's address tell this test's rows from those of a run going on
    // at the same time.
    marker =
        QStringLiteral("fdo-%1-%2").arg(QCoreApplication::applicationPid()).arg(quintptr(this));
    // The array is stored as P and asked for as "p": the built-ins ignore the case of such names.
    f.Lines("P", TestDatabaseLines());
    ASSERT_EQ(f.CallTexts("FDO_DATABASE", {"c", "p"}).ResultString,
              "1, Database connection initiated");
  }

  // The statement the named FDO query ran last.
  QString Ran(const char* name) const {
    // The name must be in upper case and already in use, because the -1 for an unknown name would
    // become a huge index.
    return f.run.compiler->SQLQueryFDO[std::size_t(FdoIndex(name))]->lastQuery();
  }
  int FdoIndex(const char* name) const {
    for (std::size_t i = 0; i < f.run.compiler->SQLQueryNameFDO.size(); ++i)
      if (f.run.compiler->SQLQueryNameFDO[i] == QString::fromLatin1(name)) return int(i);
    return -1;
  }
  // Argument 5, counted from zero, is the row limit and must be typed as an integer; the others go
  // as texts.
  TAllResultTypeExtended Select(const QStringList& args) {
    return f.CallTyped("FDO_QUERY_SELECT", args, 5);
  }
  // The id the script's connection inserted last, read on that connection.
  QString LastId() {
    // MySQL keeps LAST_INSERT_ID per connection, so asking through db would not give the script's
    // id. The query is named "id" and so is its column, hence the repeated word in the next call.
    f.CallTexts("FDO_FUNCTION", {"id", "SELECT LAST_INSERT_ID() AS id", "c"});
    return f.CallTexts("QUERY_FIELDVALUE", {"id", "id"}).ResultString;
  }
  QString Column(const QString& column, const QString& id) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM items WHERE NEng=:id"));
    q.bindValue(QStringLiteral(":id"), id);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
  }

  ConnectionFixture f{9};
  QString marker;
};

TEST_F(FdoDb, ANameAlreadyOpenIsReusedAndEqualLinesShareOneDefinition) {
  const TAllResultTypeExtended again = f.CallTexts("FDO_DATABASE", {"C", "p"});
  EXPECT_EQ(again.ResultString, "1, Database connection initiated (Reuse)");
  EXPECT_EQ(again.ResultInteger, 1);
  EXPECT_EQ(f.CallTexts("FDO_DATABASE", {"d", "p"}).ResultString,
            "1, Database connection initiated");
  // Two connections, C from SetUp and D: the reuse of C added no entry.
  ASSERT_EQ(f.run.compiler->NBSQLDatabaseProd, 2);
  // The definition's name is the part before the first slash, as the lookups below confirm, so
  // that part is what two connections with equal lines have in common.
  const QString c = f.run.compiler->SQLDatabase[0]->ConnectionDefName().section(u'/', 0, 0);
  const QString d = f.run.compiler->SQLDatabase[1]->ConnectionDefName().section(u'/', 0, 0);
  EXPECT_EQ(c, d);
  EXPECT_FALSE(c.contains(qEnvironmentVariable("ZR_TEST_DB_PASSWORD")));
  EXPECT_EQ(f.run.compiler->SQLDatabaseName[1], QStringLiteral("D"));

  // Another run's teardown keeps the definition this run holds; the last one removes it.
  {
    // This second run opens the same lines and gives up its hold when the block ends.
    ConnectionFixture other(9);
    other.Lines("P", TestDatabaseLines());
    other.CallTexts("FDO_DATABASE", {"x", "p"});
  }
  EXPECT_TRUE(FindConnectionDefinition(c).has_value());
  // Dropping the compiler ends both C and D, the remaining holders. It comes last because the
  // fixture's helpers need the compiler; the fixture's destructor copes with its absence.
  f.run.compiler.reset();
  EXPECT_FALSE(FindConnectionDefinition(c).has_value());
}

TEST_F(FdoDb, WhatADatabaseCallNeedsMustBeThere) {
  // A connection left out and one given as empty text get the same answer, with an empty name
  // between the quotes.
  const struct {
    const char* name;
    QStringList args;
    const char* head;
  } cases[] = {
      {"FDO_DATABASE", {"e", "nope"}, "0. Database connection Array \"NOPE\" not found"},
      {"FDO_QUERY_EXECUTE",
       {"UPDATE items SET n='x' WHERE 1=0", "zz"},
       "0. Database connection name \"ZZ\" not found"},
      {"FDO_QUERY_EXECUTE",
       {"UPDATE items SET n='x' WHERE 1=0"},
       "0. Database connection name \"\" not found"},
      {"FDO_FUNCTION", {"q", "SELECT 1", ""}, "0. Database connection name \"\" not found"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(Head(r), QString::fromUtf8(k.head));
    // ResultBoolean1 stays false when a call is turned down for its arguments; the failed
    // connection attempt below sets it to true, although its text starts with 0.
    EXPECT_FALSE(r.ResultBoolean1);
  }
  f.Lines("EMPTY", {});
  EXPECT_EQ(Head(f.CallTexts("FDO_DATABASE", {"e", "empty"})), "0. \"Parameters List empty.\"");
  // Port 1 of the local machine is expected to have no server, so the attempt is refused at once
  // and not left to time out.
  f.Lines("BAD", {"DriverID=MySQL", "Server=127.0.0.1", "Port=1"});
  const TAllResultTypeExtended refused = f.CallTexts("FDO_DATABASE", {"e", "bad"});
  EXPECT_TRUE(refused.ResultString.startsWith("0,FDO_Database: Initialization failed"));
  EXPECT_TRUE(refused.ResultBoolean1);
  // The failed openings add no connection: C is still the only one.
  EXPECT_EQ(f.run.compiler->NBSQLDatabaseProd, 1);
  // The FDO query entry stays behind a missing connection.
  EXPECT_GE(FdoIndex("Q"), 0);
}

TEST_F(FdoDb, ASelectIsComposedLineByLineAndReadByTheCursorBuiltins) {
  // Empty arguments take defaults: all fields and a limit of 100. The constant condition "1"="1"
  // is written even without a condition, so that a real one can follow with AND.
  EXPECT_EQ(Select({"q", "items", "", "", "", "", "", "", "c"}).ResultBoolean1, true);
  EXPECT_EQ(Ran("Q"), "SELECT * FROM items\r\nWHERE\r\n\"1\"=\"1\"\r\nLIMIT 100");
  // With the optional parts given, the condition is put in brackets, so an OR inside it cannot
  // loosen the rest, and the clauses follow in the order MySQL demands: GROUP BY, HAVING, ORDER
  // BY, LIMIT.
  Select({"q", "items", "k, count(*) AS n", "n <> ''", "k", "10", "k", "count(*)>1", "c"});
  EXPECT_EQ(Ran("Q"),
            "SELECT k, count(*) AS n FROM items\r\nWHERE\r\n\"1\"=\"1\"\r\nAND (n <> '')\r\n"
            "GROUP BY k\r\nHAVING count(*)>1\r\nORDER BY k\r\nLIMIT 10");
  // A limit of 0 is taken as given and yields no rows; only an empty text falls back to 100.
  EXPECT_EQ(Select({"q", "items", "", "", "", "0", "", "", "c"}).ResultString, "0 Row(s)");
  // Three selects under the name "q" have used a single entry: a repeated name replaces its query.
  EXPECT_EQ(f.run.compiler->NBSQLQueriesProdFDO, 1);

  f.Pairs("W", {{"Marker", "x"}});
  // The last argument names an array of pairs whose first column is the placeholder's name and
  // whose second is its value, so :Marker is bound to "x".
  EXPECT_EQ(Select({"q", "items", "", "k=:Marker", "", "", "", "", "c", "w"}).ResultString,
            "0 Row(s)");
  // The FDO store answers first.
  EXPECT_EQ(Select({"v", "(SELECT 'Q' AS k) t", "", "", "", "", "", "", "c"}).ResultString,
            "1 Row(s)");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"v", "k"}).ResultString, "Q");

  // A failed select answers "0,", the database's message and then the composed statement, so the
  // script's author sees what was really run.
  const TAllResultTypeExtended bad = Select({"q", "items", "nope", "", "", "", "", "", "c"});
  EXPECT_TRUE(bad.ResultBoolean1);
  EXPECT_EQ(bad.ResultString, QStringLiteral("0,") + bad.Errors +
                                  "\r\n\r\nFDOSQLQuery: \r\nSELECT nope FROM items\r\nWHERE\r\n"
                                  "\"1\"=\"1\"\r\nLIMIT 100\r\n");
  EXPECT_TRUE(bad.Errors.contains(QStringLiteral("nope")));

  // CallTexts sends the limit as a text, and "100" is refused for its type even though it reads as
  // a number.
  const TAllResultTypeExtended typed =
      f.CallTexts("FDO_QUERY_SELECT", {"q", "items", "", "", "", "100"});
  EXPECT_TRUE(
      Head(typed).startsWith("Invalid parameters type for function call [FDO_QUERY_SELECT("));
  EXPECT_FALSE(typed.ResultBoolean1);
  const TAllResultTypeExtended noArray =
      Select({"q", "items", "", "", "", "", "", "", "c", "missing"});
  EXPECT_TRUE(
      noArray.Errors.contains("Params array not found in function call [FDO_QUERY_SELECT("));
  EXPECT_FALSE(noArray.ResultBoolean1);
}

TEST_F(FdoDb, TheEditorsOwnRunShowsTheRowsOnAResultTab) {
  ResultPagesDouble pages;
  SetEditorResultPages(&pages);
  // The run counts as the editor's own when it carries the pages' execution id and the session is
  // a simulation; both are set before the first query.
  f.run.compiler->ExecutionID = pages.executionId;
  f.service.session.IsSimulationSession = 1;
  EXPECT_EQ(
      f.CallTexts("FDO_FUNCTION", {"two", "SELECT 1 AS a, NULL AS b UNION SELECT 2, 'x'", "c"})
          .ResultString,
      "2 Row(s)");
  EXPECT_EQ(Select({"none", "items", "", "1=0", "", "", "", "", "c"}).ResultString, "0 Row(s)");
  // The pages object is local and was registered by address, so it is withdrawn before the
  // assertions, which may leave the test early.
  SetEditorResultPages(nullptr);
  ASSERT_EQ(pages.tabs.size(), 2);
  EXPECT_EQ(pages.tabs[0].key, "TWO");
  // C counts the columns and L the rows plus the header line: two rows give L=3, and no rows give
  // L=1 below. The C=5 there is the number of columns in items, so it changes with the table.
  EXPECT_EQ(pages.tabs[0].caption, "TWO (C=2, L=3) ");
  EXPECT_EQ(pages.tabs[0].rows, QList<QStringList>({{"1", ""}, {"2", "x"}}));
  EXPECT_EQ(pages.tabs[0].currentRow, 1);
  // A query without rows shows its header alone and still stands on record 1.
  EXPECT_EQ(pages.tabs[1].caption, "NONE (C=5, L=1) ");
  EXPECT_TRUE(pages.tabs[1].rows.isEmpty());
  EXPECT_EQ(pages.tabs[1].currentRow, 1);
  // The display leaves the query on its last record.
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"two", "a"}).ResultString, "2");
}

TEST_F(FdoDb, StatementsAndInsertsOfThePlatformsOwnAccount) {
  // The answer is success, number of rows affected and "Done": no row has the id -1, hence 0,
  // while the insert below gives 1.
  EXPECT_EQ(
      f.CallTexts("FDO_QUERY_EXECUTE", {"UPDATE items SET n='x' WHERE NEng=-1", "c"}).ResultString,
      "1,0,Done");
  // The statement carries a\b with one backslash, and the stored value still has it: it is not
  // used up as a MySQL escape.
  ASSERT_EQ(f.CallTexts("FDO_QUERY_EXECUTE",
                        {"INSERT INTO items (k, n) VALUES ('" + marker + "', 'a\\b')", "c"})
                .ResultString,
            "1,1,Done");
  EXPECT_EQ(Column("n", LastId()), "a\\b");

  // Names are split at commas and trimmed, values at the given separator. The text ending in ";"
  // therefore gives three values for three names, the last one empty.
  EXPECT_EQ(
      f.CallTexts("FDO_QUERY_INSERT", {"items", "k, n ,m", marker + ";1;", ";", "c"}).ResultString,
      "1, Row inserted in items");
  const QString id = LastId();
  EXPECT_EQ(Column("n", id), "1");
  EXPECT_EQ(Column("m", id), "");
  // An empty separator means a comma. Values are not trimmed, unlike names, so the blank before
  // the 2 is stored.
  f.CallTexts("FDO_QUERY_INSERT", {"items", "k,n,m,amount", marker + ",1, 2,2", "", "c"});
  EXPECT_EQ(Column("m", LastId()), " 2");
  // With "|" as separator a comma may stand inside a value, and the decimal comma of "2,5" is
  // stored as 2.5.
  f.CallTexts("FDO_QUERY_INSERT", {"items", "k,amount", marker + "|2,5", "|", "c"});
  EXPECT_EQ(Column("amount", LastId()), "2.5");

  // Field names are checked against the columns of an empty select on the table, which is the
  // query quoted in the message.
  EXPECT_EQ(f.CallTexts("FDO_QUERY_INSERT", {"items", "n,x", "1,2", "", "c"}).ResultString,
            "0, [EDatabaseError] Field [x] does not exist in database table items... : Full query "
            "<SELECT * FROM items LIMIT 0> ");
  EXPECT_EQ(Head(f.CallTexts("FDO_QUERY_INSERT", {"items", "n", "1,2", "", "c"})),
            "Fields names (1) count MUST match Fields values (2) count");
  EXPECT_EQ(Head(f.CallTexts("FDO_QUERY_INSERT", {"items", "", "", "", "c"})),
            "At leat one field name or field value required");
  EXPECT_TRUE(f.CallTexts("FDO_QUERY_INSERT", {"items; DROP TABLE items", "n", "1", "", "c"})
                  .ResultString.startsWith("0, [EDatabaseError] invalid Table Name..."));

  const TAllResultTypeExtended failed =
      f.CallTexts("FDO_QUERY_EXECUTE", {"UPDATE nope SET a=1", "c"});
  EXPECT_TRUE(failed.ResultString.startsWith(QStringLiteral("0, [EFDException] ") + failed.Errors));
  EXPECT_TRUE(failed.ResultString.endsWith("\r\n\r\nFDOSQLQuery: \r\nUPDATE nope SET a=1\r\n"));
  EXPECT_TRUE(failed.ResultBoolean1);
}

TEST_F(FdoDb, OtherAccountsRunNoStatementAndReachNoTableThroughAFunction) {
  // The account changes after SetUp has opened C, so the refusals below come from the account and
  // not from a missing connection.
  f.service.session.OwnerAccountID = 57;
  for (const char* name : {"FDO_QUERY_EXECUTE", "FDO_QUERY_INSERT"}) {
    // These arguments are no valid call of FDO_QUERY_EXECUTE, yet it answers with the account's
    // refusal: the account is checked before the arguments.
    const TAllResultTypeExtended r = f.CallTexts(name, {"items", "n", "1", "", "c"});
    EXPECT_EQ(Head(r), "Access denied to this function for your account.");
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // FROM has to be recognised next to a bracket, a star, a backquote or a line break, not only
  // between blanks.
  for (const char* sql : {"SELECT 1 FROM items", "SELECT 1 FROM(items)", "SELECT*FROM`items`",
                          "SELECT 1\nFROM items"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(Head(f.CallTexts("FDO_FUNCTION", {"q", sql, "c"})),
              "SQL Function MUST NOT access table");
  }
  EXPECT_EQ(f.CallTexts("FDO_FUNCTION", {"q", "SELECT 6*7 AS a", "c"}).ResultString, "1 Row(s)");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "a"}).ResultString, "42");
  // A command word after the semicolon is turned down by a different check with its own message;
  // no table access is needed for that.
  EXPECT_TRUE(Head(f.CallTexts("FDO_FUNCTION", {"q", "SELECT SLEEP(0); DROP TABLE x", "c"}))
                  .startsWith("No SQL Command in parameters for function call [FDO_FUNCTION("));
  // A stand-alone engine runs them.
  f.run.compiler->StandAloneEngineType = 1;
  EXPECT_EQ(
      f.CallTexts("FDO_QUERY_EXECUTE", {"UPDATE items SET n='x' WHERE NEng=-1", "c"}).ResultString,
      "1,0,Done");
}

}  // namespace
}  // namespace zr::builtins::test
