// The statement family off the database: the account gate, the SQL function guards, the bodies
// posted to the script service, failed exchanges, and the list reply shown in the editor's own
// test run, where the cursor built-ins then read it.
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"
#include "tests/script/builtins/mysql/StatementFixture.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/ResultPagesDouble.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Drives the MYSQL_ built-ins against a local listener, so that what they send can be checked
// without a database. SetUp gives the listener a plain reply per path, plus replies for two
// special bodies, and points the session's server address at it. A test then calls a built-in by
// name through f, reads the result record and compares what the listener recorded, flattened by
// Bodies(). Owner account, platform, execution ID and server address are fixture state, so a test
// sets them before the call they should affect.
const QString kQueries = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT");
const QString kFunctions = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT2");
const QString kInsert = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES/SQL_INSERT");
// Blocks are split by the **1ZREOLZR1** mark: 2 records, 3 fields, the field names, then one block
// per field with its values for both records. The values therefore lie by column: x`y` is field b
// of records 1 and 2.
const QString kListReply = QStringLiteral(
    "2**1ZREOLZR1**3**1ZREOLZR1**a`b`c`**1ZREOLZR1**1`2`**1ZREOLZR1**x`y`**1ZREOLZR1**p`q`"
    "**1ZREOLZR1**");

class MysqlRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::BusinessTable table;
    for (const QString& path : {kQueries, kFunctions, kInsert})
      table.insert(path, {200, QStringLiteral("reply of ") + path.section(u'/', -1), {}, {}});
    // The key is the whole posted body, so it includes the four ampersands that MYSQL_FUNCTION
    // puts after the SQL text.
    table[kFunctions].byBody.insert(QStringLiteral("SELECT list()&&&&"), kListReply);
    table[kFunctions].byBody.insert(QStringLiteral("SELECT fails()&&&&"),
                                    QStringLiteral("-1,bad function"));
    listener = std::make_unique<sim::BusinessListener>(table);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without the
    // listener's address in its session.
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }
  // Joins path and body with a bar and drops the query string, so a call that posts "DELETE
  // x&Server=h" reads as kQueries + "|DELETE x&Server=h". The account keys in the query are
  // checked apart from this.
  QStringList Bodies() const {
    QStringList bodies;
    for (const sim::BusinessRecord& r : listener->Requests())
      bodies.append(r.target.section(u'?', 0, 0) + u'|' + r.body);
    return bodies;
  }

  // Declared before f, so it is destroyed after f and outlives the session that points at it.
  std::unique_ptr<sim::BusinessListener> listener;
  // Account 9 passes the account gate; tests switch to 57 to meet the refusals.
  StatementFixture f{9};
  std::shared_ptr<core::windows::TScriptedDialogProvider> dialogs =
      std::make_shared<core::windows::TScriptedDialogProvider>();
};

TEST_F(MysqlRoad, EachBuiltinPostsItsBodyAndAnswersTheReply) {
  // For MYSQL_INSERT the body holds table, columns, values and separator joined by five
  // ampersands; the connection text and the sixth argument do not appear in it. An absent
  // separator becomes a comma, while one passed as empty stays empty, so the last two bodies
  // differ only at their end.
  const struct {
    const char* name;
    QStringList args;
    QString body;
    const char* reply;
  } cases[] = {
      // The text goes as written; a missing connection text is sent empty.
      {"MYSQL_EXECUTE",
       {"UPDATE t SET v='a\\b'"},
       kQueries + "|UPDATE t SET v='a\\b'&",
       "reply of QUERIESEXT"},
      {"MYSQL_EXECUTE",
       {"DELETE x", "Server=h", "ARR", "db"},
       kQueries + "|DELETE x&Server=h",
       "reply of QUERIESEXT"},
      {"MYSQL_FUNCTION",
       {"q", "SELECT NOW()"},
       kFunctions + "|SELECT NOW()&&&&",
       "reply of QUERIESEXT2"},
      {"MYSQL_INSERT",
       {"t", "a, b", "1;2", ";", "Server=h", "1"},
       kInsert + "|t&&&&&a, b&&&&&1;2&&&&&;",
       "reply of SQL_INSERT"},
      {"MYSQL_INSERT", {"t", "a", "1"}, kInsert + "|t&&&&&a&&&&&1&&&&&,", "reply of SQL_INSERT"},
      {"MYSQL_INSERT", {"t", "a", "1", ""}, kInsert + "|t&&&&&a&&&&&1&&&&&", "reply of SQL_INSERT"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name + (u' ' + k.args.join(u'|')).toStdString());
    // The listener keeps its records across the loop, so the count has to grow by exactly one per
    // call. This also ensures that last() below is the request of this case.
    const qsizetype before = listener->Requests().size();
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(r.ResultString, k.reply);
    EXPECT_TRUE(r.ResultBoolean1);
    ASSERT_EQ(Bodies().size(), before + 1);
    EXPECT_EQ(Bodies().last(), k.body);
  }
  // The owner's keys lead the query; nothing is escaped.
  EXPECT_EQ(listener->Requests().front().target.section(u'?', 1), "MyAccountID=9&Password=***");
}

// The table cases write FROM in lower case or next to a newline, tab, parenthesis, backtick or
// comment, so a guard that looked for plain spaces would miss some. "SELECT 1; DELETE x" has no
// FROM, so its refusal comes from the command guard.
TEST_F(MysqlRoad, RefusalsSendNothing) {
  const QString commands = QStringLiteral(
      "No SQL Command in parameters for function call [MYSQL_FUNCTION(QueryName, "
      "SQLFunction, ConnectionStr : String)], Commands (SELECT ,DELETE ,UPDATE "
      ",DROP ,TRUNCATE ,RENAME ,ALTER ,REVOKE ,KILL ,GRANT ,INSERT ,SHOW )");
  const QString table = QStringLiteral("SQL Function MUST NOT access table");
  const QString denied = QStringLiteral("Access denied to this function for your account.");
  const struct {
    const char* name;
    QStringList args;
    QString text;
  } cases[] = {
      {"MYSQL_FUNCTION", {"q", "select * from t"}, table},
      {"MYSQL_FUNCTION", {"q", "SELECT a\nFROM t"}, table},
      {"MYSQL_FUNCTION", {"q", "SELECT a\tfrom(t)"}, table},
      {"MYSQL_FUNCTION", {"q", "SELECT*FROM`t`"}, table},
      {"MYSQL_FUNCTION", {"q", "SELECT 1/**/FROM t"}, table},
      {"MYSQL_FUNCTION", {"q", "SELECT 1; DELETE x"}, commands},
      {"MYSQL_EXECUTE", {"SELECT 1"}, denied},
      {"MYSQL_INSERT", {"t", "a", "1"}, denied},
  };
  // Has to be in place before the calls, because the command guard opens a message box.
  core::windows::TScopedDialogProvider scope(dialogs);
  f.service.session.OwnerAccountID = 57;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.args.join(u'|').toStdString());
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    // Head gives the answer without the ". Error : " tail that a failed call carries.
    EXPECT_EQ(Head(r), k.text);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  EXPECT_TRUE(listener->Requests().empty());
  // The command guard's box, once.
  ASSERT_EQ(dialogs->CallsOf(QStringLiteral("ShowMessage")).size(), 1u);
  EXPECT_EQ(dialogs->CallsOf(QStringLiteral("ShowMessage"))[0].Texts.value(0), "What?");
}

// The path's plain reply is the proof that a call got through, since a refused call answers with
// its guard's text.
TEST_F(MysqlRoad, GuardsLetThroughWhatTheyShould) {
  f.service.session.OwnerAccountID = 57;
  // No table, and SELECT or SHOW as the only command word; "from_date" is a column.
  for (const char* sql : {"SELECT NOW()", "SHOW VARIABLES", "SELECT from_date()"})
    EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", sql}).ResultString, "reply of QUERIESEXT2")
        << sql;
  // The stand-alone platform has no command guard; a stand-alone engine neither guard.
  f.run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  // The same text and account are refused in RefusalsSendNothing; the platform makes the
  // difference.
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT 1; DELETE x"}).ResultString,
            "reply of QUERIESEXT2");
  // The platform's own account may read tables.
  f.service.session.OwnerAccountID = 9;
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"q", "select * from t"}).ResultString,
            "reply of QUERIESEXT2");
}

TEST_F(MysqlRoad, AFailedExchangeAnswersItsMessage) {
  f.service.session.ServerAdress = QStringLiteral("127.0.0.1:1");
  for (const char* name : {"MYSQL_EXECUTE", "MYSQL_FUNCTION", "MYSQL_INSERT"}) {
    const TAllResultTypeExtended r = f.CallTexts(name, {"a", "b", "c"});
    // With a message of "refused", MYSQL_INSERT answers "0,refused" and the other two answer
    // "0,Exception,refused".
    const QString prefix = QString::fromLatin1(name) == u"MYSQL_INSERT"
                               ? QStringLiteral("0,")
                               : QStringLiteral("0,Exception,");
    // An empty message would let the next comparison pass on the bare prefix.
    EXPECT_FALSE(r.Errors.isEmpty()) << name;
    EXPECT_EQ(r.ResultString, prefix + r.Errors) << name;
    // The flag stays true after a failed exchange, so a caller has to look at the text or at
    // Errors.
    EXPECT_TRUE(r.ResultBoolean1) << name;
  }
}

TEST_F(MysqlRoad, TheListReplyFillsTheEditorsTabInItsOwnTestRun) {
  ResultPagesDouble pages;
  SetEditorResultPages(&pages);
  // The reply goes to a tab when the run carries the editor's execution ID in a simulation
  // session. The end of this test changes the ID alone and gets the raw reply back.
  f.run.compiler->ExecutionID = pages.executionId;
  f.service.session.IsSimulationSession = 1;
  const TAllResultTypeExtended r = f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT list()"});
  EXPECT_EQ(r.ResultString, "2 Row(s)");
  ASSERT_EQ(pages.tabs.size(), 1);
  EXPECT_EQ(pages.tabs[0].key, "Q");
  EXPECT_EQ(pages.tabs[0].caption, "Q (C=2, L=3) 2 Row(s)");
  EXPECT_EQ(pages.tabs[0].headers, QStringList({"a", "b", "c"}));
  // The column blocks are turned into records: the first values of 1`2`, x`y` and p`q` make the
  // first row.
  EXPECT_EQ(pages.tabs[0].rows, QList<QStringList>({{"1", "x", "p"}, {"2", "y", "q"}}));
  // The tab now serves the cursor built-ins. QUERY_LAST reaches record 2, QUERY_NEXT finds nothing
  // further and stays there, so field B, matched to header b, reads y.
  EXPECT_EQ(f.CallTexts("QUERY_LAST", {"q"}).ResultString, "2");
  EXPECT_EQ(f.CallTexts("QUERY_NEXT", {"q"}).ResultString, "");
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUE", {"q", "B"}).ResultString, "y");

  // The same name reuses its tab; a "-1" reply is left as it came.
  EXPECT_EQ(f.CallTexts("MYSQL_FUNCTION", {"Q", "SELECT list()"}).ResultString, "2 Row(s)");
  EXPECT_EQ(pages.tabs.size(), 1);
  const TAllResultTypeExtended failed = f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT fails()"});
  EXPECT_EQ(failed.ResultString, "-1,bad function");
  EXPECT_EQ(failed.Errors, "");

  // Another run than the editor's gets the reply in its result and its errors.
  f.run.compiler->ExecutionID = QStringLiteral("other");
  const TAllResultTypeExtended other = f.CallTexts("MYSQL_FUNCTION", {"q", "SELECT list()"});
  EXPECT_EQ(other.ResultString, kListReply);
  EXPECT_EQ(other.Errors, kListReply);
  SetEditorResultPages(nullptr);
}

}  // namespace
}  // namespace zr::builtins::test
