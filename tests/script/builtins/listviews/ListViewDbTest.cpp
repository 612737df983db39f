// The list views on the test database in production: the statement each view builds for an
// account and for the head office, the rows they reach, and the script texts that are refused or
// rewritten with bound values.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "script/builtins/listviews/ListViewTable.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/db/TestDatabase.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"

namespace zr::builtins::test {
namespace {

// Runs the list view built-ins on a live test database and checks the reply, the statement left
// behind and the rows it reads. The base fixture opens the connection and SetUp hands it to the
// script service, so View can call a built-in as a script would. A view that opens leaves a named
// query in the compiler, where Query finds its statement lines and Values reads its fields through
// another built-in. The ids in the shared session decide who is asking: account 57 at the start,
// and 9 for the head office once a test sets it.
class ListViewDb : public zr::test::TestDatabaseFixture {
 protected:
  void SetUp() override {
    TestDatabaseFixture::SetUp();
    // A skip or a fatal failure in the base SetUp only leaves that function, so it is checked
    // again here before db is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Other tests add groups of their own accounts: the head office's count is taken under the
    // lock they hold too.
    ASSERT_TRUE(zr::test::HoldTestLock(db, QStringLiteral("zr_groups_rows")));
    f.OnDatabase(db);
  }
  // What the head office reaches: every group row.
  QString AllGroups() {
    QSqlQuery count(db);
    count.exec(QStringLiteral("SELECT COUNT(*) FROM zrgroups"));
    // A failed count gives "? Row(s)", which equals no real row count, so the comparison fails.
    return (count.next() ? count.value(0).toString() : QStringLiteral("?")) +
           QStringLiteral(" Row(s)");
  }
  void TearDown() override {
    // What uses the connection goes first: the views' queries, then the service's database, and
    // the base fixture last. gtest also calls this after a skipped SetUp, when no view has run.
    f.run.compiler->SQLQuery.clear();
    f.service.DropDataBase();
    TestDatabaseFixture::TearDown();
  }

  TAllResultTypeExtended View(const char* name, const QStringList& args) {
    // The 5 is the zero-based place of the limit, the one argument sent as INTEGER.
    return f.CallTyped(name, args, 5);
  }
  interp::TZRSADOQuery& Query(const char* name) const {
    // Names and queries are parallel lists sharing an index. The comparison is exact, so a view
    // opened as "g" must be asked for as "G".
    for (std::size_t i = 0; i < f.run.compiler->SQLQueryName.size(); ++i)
      if (f.run.compiler->SQLQueryName[i] == QString::fromLatin1(name))
        return *f.run.compiler->SQLQuery[i];
    throw std::runtime_error("no such query");
  }
  QString Values(const char* query, const char* field) {
    return f.CallTexts("QUERY_FIELDVALUES", {query, field, ",", ""}).ResultString;
  }

  ConnectionFixture f{57};
};

TEST_F(ListViewDb, AnAccountReachesItsOwnRowsOnly) {
  EXPECT_EQ(View("MYGROUPS_SELECT", {"g", "", "", "", "", "100"}).ResultString, "2 Row(s)");
  EXPECT_EQ(Query("G").SQL,
            QStringList({"SELECT * FROM zrgroups", "WHERE", "\"1\"=\"1\"", "AND", "(",
                         "AccountID='57'", "AND", "(\"1\"=\"1\")", ")", "LIMIT 100"}));
  EXPECT_EQ(Values("g", "Name"), "Alpha,Beta");
  // ZRHO from an account is an ordinary value: the owner block stays.
  EXPECT_EQ(View("MYGROUPS_SELECT", {"g", "ZRHO", "", "", "", "100"}).ResultString, "2 Row(s)");
  EXPECT_EQ(View("ZRACCOUNTS_STATS_SELECT", {"s", "", "", "", "", "100"}).ResultString, "0 Row(s)");
  EXPECT_EQ(View("MYGROUPSMEMBERS_SELECT", {"m", "", "", "", "", "100"}).ResultString, "0 Row(s)");

  f.service.session.OwnerAccountID = 9;
  f.service.session.AccountID = 9;
  View("MYGROUPS_SELECT", {"g", "", "", "", "", "100"});
  EXPECT_EQ(Query("G").SQL.at(5), "\"1\"=\"1\"");
  EXPECT_EQ(View("MYGROUPS_SELECT", {"g", "ZRHO", "", "", "", "100"}).ResultString, AllGroups());
  EXPECT_EQ(Query("G").SQL,
            QStringList({"SELECT * FROM zrgroups", "WHERE", "\"1\"=\"1\"", "LIMIT 100"}));
}

// The query built-ins find the view's named query whatever the letter case of its name.
TEST_F(ListViewDb, TheQueryBuiltinsCountTheViewsRows) {
  EXPECT_EQ(View("MYGROUPS_SELECT", {"grp", "", "", "", "", "100"}).ResultString, "2 Row(s)");
  const TAllResultTypeExtended count = f.CallTexts("QUERY_RECORDSCOUNT", {"Grp"});
  EXPECT_EQ(count.ResultString, "2");
  EXPECT_EQ(count.ResultInteger, 2);
  EXPECT_EQ(f.CallTexts("QUERY_FIELDVALUES", {"gRP", "Name", ",", ""}).ResultString, "Alpha,Beta");
}

TEST_F(ListViewDb, AnAccountsTextsAreRewrittenWithBoundValuesOrRefused) {
  // The condition drops Beta, and Alpha forms one group whose count of 1 passes Having, which
  // leaves one row.
  EXPECT_EQ(View("MYGROUPS_SELECT", {"g", "", "Name, count(*) AS n", "Name <> 'Beta'", "Name DESC",
                                     "5", "Name", "count(*) >= 1"})
                .ResultString,
            "1 Row(s)");
  // The first nine lines are the frame with the owner block. The script's condition follows as its
  // own AND, with 'Beta' replaced by :zrc0 and the 1 of Having by :zrh0.
  EXPECT_EQ(Query("G").SQL.mid(9),
            QStringList({"AND (`Name` <> :zrc0)", "GROUP BY `Name`", "HAVING COUNT( * ) >= :zrh0",
                         "ORDER BY `Name` DESC", "LIMIT 5"}));
  EXPECT_EQ(Values("g", "Name"), "Alpha");

  // Each row puts the refused text in another argument: conditions, field list, order, having and
  // limit. Taken as it stands, the first would close the bracket around the script's condition and
  // let its OR widen the rows.
  for (const QStringList& args :
       {QStringList{"g", "", "", "1=1) OR (1=1", "", "100"},
        QStringList{"g", "", "Name FROM zrgroups UNION SELECT(NEng)", "", "", "100"},
        QStringList{"g", "", "", "", "SLEEP(1)", "100"},
        QStringList{"g", "", "", "", "", "100", "", "1) OR (1"},
        QStringList{"g", "", "", "", "", "1 OFFSET 2"}}) {
    SCOPED_TRACE(args.join(u'|').toStdString());
    const TAllResultTypeExtended r = View("MYGROUPS_SELECT", args);
    EXPECT_TRUE(Head(r).startsWith("No SQL Command in parameters for function call [MYGROUPS_"));
    EXPECT_FALSE(r.ResultBoolean1);
  }
  // The head office writes its own statement.
  f.service.session.OwnerAccountID = 9;
  // Only OwnerAccountID has changed here and AccountID is still 57, so the owner id is what lifts
  // the rewriting.
  EXPECT_EQ(View("MYGROUPS_SELECT", {"g", "", "", "1=1) OR (1=1", "", "100"}).ResultString,
            AllGroups());
}

TEST_F(ListViewDb, EveryViewOpensForAnAccountAndForTheHeadOffice) {
  for (const qint64 owner : {57, 9}) {
    f.service.session.OwnerAccountID = owner;
    f.service.session.AccountID = owner;
    for (const TListView& view : ListViews()) {
      const QLatin1StringView name(view.Name);
      // These three cannot open with the common arguments: MYSMS_SELECT is not registered,
      // CRM_SELECT needs a file id, and MYSQL_SELECT needs a table name and the head office.
      if (name == QLatin1StringView("MYSMS_SELECT") || name == QLatin1StringView("CRM_SELECT") ||
          name == QLatin1StringView("MYSQL_SELECT"))
        continue;
      SCOPED_TRACE(QString(name + u' ' + QString::number(owner)).toStdString());
      const TAllResultTypeExtended r = View(view.Name, {"v", "", "", "", "", "1"});
      EXPECT_TRUE(r.ResultString.endsWith(" Row(s)")) << r.ResultString.toStdString();
      const QStringList sql = Query("V").SQL;
      ASSERT_EQ(sql.size(), 10);
      EXPECT_EQ(sql[0], "SELECT * FROM " + QString::fromLatin1(view.Table));
      // The owner column differs between views, so for an account only the end of the condition is
      // compared.
      if (owner == 9)
        EXPECT_EQ(sql[5], "\"1\"=\"1\"");
      else
        EXPECT_TRUE(sql[5].endsWith("='57'")) << sql[5].toStdString();
    }
  }
}

TEST_F(ListViewDb, CrmFilesAndTablesMustBeTheOwners) {
  const TAllResultTypeExtended missing = View("CRM_SELECT", {"c", "987654321", "", "", "", "1"});
  EXPECT_EQ(Head(missing), " FileID \"987654321\" not found.");
  EXPECT_FALSE(missing.ResultBoolean1);
  const TAllResultTypeExtended noArray =
      View("MYGROUPS_SELECT", {"g", "", "", "", "", "1", "", "", "", "", "nope"});
  // The text is cut at its first closing bracket, which is then put back, so whatever follows it
  // is not compared.
  EXPECT_EQ(noArray.Errors.section(u']', 0, 0) + u']',
            "Unexpected error in function MYGROUPS_SELECT. [Params array not found in function "
            "call [MYGROUPS_SELECT...)]");
  EXPECT_FALSE(noArray.ResultBoolean1);

  f.service.session.OwnerAccountID = 9;
  EXPECT_EQ(Head(View("MYSQL_SELECT", {"t", "no_such_table", "", "", "", "1"})),
            "Invalid table Name.");
  EXPECT_EQ(
      View("MYSQL_SELECT", {"t", "zrgroups", "", "AccountID=:Who", "", "9", "", "", "", "", "w"})
          .Errors.contains("Params array not found"),
      true);
  // The same call failed just before for want of this array. Now :Who takes 58, and the single row
  // comes from the condition, as the limit is 9.
  f.Pairs("W", {{"Who", "58"}});
  EXPECT_EQ(
      View("MYSQL_SELECT", {"t", "zrgroups", "", "AccountID=:Who", "", "9", "", "", "", "", "w"})
          .ResultString,
      "1 Row(s)");
  EXPECT_EQ(Query("T").SQL.at(0), "SELECT * FROM `zrgroups`");
}

}  // namespace
}  // namespace zr::builtins::test
