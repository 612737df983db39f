// The list views off the database: the checks in their order, the eleven items each view posts
// to the script service, and the reply on the editor's result tab in its own test run.
#include <gtest/gtest.h>

#include "script/builtins/listviews/ListViewTable.h"
#include "script/services/EditorResultPages.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"
#include "tests/support/script/ResultPagesDouble.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Checks the list views when they send their request to the script service instead of a database,
// with a local listener playing the service. SetUp gives the listener its canned replies and
// points the session at its address, so a call to View travels as a real request. Tests then read
// either the recorded request, to see what was sent, or the result, to see how the reply was
// treated. The limit in the request body selects the reply, which is why the tests vary that
// number. For the editor's own run, a double stands in for the result pages and records the tabs.
const QString kPath = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES");
// The words keep the blank before each comma, since the refusal is compared with this text as a
// whole.
const QString kWords = QStringLiteral(
    ", Commands (SELECT ,DELETE ,UPDATE ,DROP ,TRUNCATE ,RENAME ,ALTER ,REVOKE ,KILL ,GRANT ,"
    "INSERT ,SHOW )");

class ListViewRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::BusinessReply reply{200, QStringLiteral("the rows"), {}, {}};
    // Replies are keyed by the whole body, so limit 2 on zrgroups gets this list. After the two
    // counts come the column names and then one part per column: 1 and 2 belong to a, x and y to
    // b, p and q to c.
    reply.byBody.insert(QStringLiteral("&&&&2&zrgroups&AccountID&\"1\"=\"1\"&&&"),
                        QStringLiteral("2**1ZREOLZR1**3**1ZREOLZR1**a`b`c`**1ZREOLZR1**1`2`"
                                       "**1ZREOLZR1**x`y`**1ZREOLZR1**p`q`"));
    reply.byBody.insert(QStringLiteral("&&&&3&zrgroups&AccountID&\"1\"=\"1\"&&&"),
                        QStringLiteral("-1 nope"));
    listener = std::make_unique<sim::BusinessListener>(sim::BusinessTable{{kPath, reply}});
    // The listener must be running before its address is read for the session.
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }
  // The pages double is a local of the test body and is gone by now, so the pointer to it must not
  // stay set for the next test.
  void TearDown() override { SetEditorResultPages(nullptr); }

  // Arguments as texts, the sixth typed INTEGER.
  TAllResultTypeExtended View(const char* name, const QStringList& args) {
    return f.CallTyped(name, args, 5);
  }

  // Declared before f and so destroyed after it, which keeps the listener alive as long as the
  // session that calls it.
  std::unique_ptr<sim::BusinessListener> listener;
  ConnectionFixture f{57};
};

TEST_F(ListViewRoad, ChecksRunInTheirOrderBeforeAnythingIsSent) {
  const QString signature = QStringLiteral(
      "(Name, CRM_Files, FieldsNames, Conditions, OrderBy : String, Limit : Integer, GroupBy, "
      "Having, ConnectionStr, TableSuffix, ParamsArray : String)]");
  // The rows follow the order of the checks: argument count, argument types, access, file ids,
  // then refused words. The second row has a good count but its limit is sent as text, so it stops
  // at the types.
  const struct {
    const char* name;
    QStringList args;
    int integer;  // the argument typed INTEGER, -1: none
    QString head;
  } cases[] = {
      {"MYGROUPS_SELECT",
       {"q", "", "", "", ""},
       -1,
       "Invalid parameters count for function call [MYGROUPS_SELECT" + signature},
      {"MYGROUPS_SELECT",
       {"q", "", "", "", "", "100"},
       -1,
       "Invalid parameters type for function call [MYGROUPS_SELECT" + signature},
      {"MYSQL_SELECT",
       {"q", "zrgroups", "", "", "", "1"},
       5,
       "Access denied to this function for your account."},
      {"CRM_SELECT", {"q", "", "", "", "", "1"}, 5, "Invalid File IDs."},
      {"MYGROUPS_SELECT",
       {"q", "", "", "x=1 or id in (select id from t)", "", "1"},
       5,
       "No SQL Command in parameters for function call [MYGROUPS_SELECT(String(Name), "
       "String(CRM_Files), String(FieldsNames), String(Conditions), String(Order By), "
       "Integer(Limit), String(Group By))]" +
           kWords},
      {"MYGROUPS_SELECT",
       {"q", "", "", "", "", "1", "drop me"},
       5,
       "No SQL Command in parameters for function call [MYGROUPS_SELECT*"},
      {"MYSMS_SELECT", {"q", "", "", "", "", "1"}, 5, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name + (u' ' + k.args.join(u'|')).toStdString());
    const TAllResultTypeExtended r = f.CallTyped(k.name, k.args, k.integer);
    ExpectText(Head(r), k.head);
    // MYSMS_SELECT has an empty head, so its flag is not checked here; its error text is checked
    // after the loop.
    if (!k.head.isEmpty()) {
      EXPECT_FALSE(r.ResultBoolean1);
    }
  }
  EXPECT_EQ(f.CallTyped("MYSMS_SELECT", {"q", "", "", "", "", "1"}, 5).Errors,
            "Function [MYSMS_SELECT] is not a compiler registered function");
  // The same word in Having is the platform's to judge.
  View("MYGROUPS_SELECT", {"q", "", "", "", "", "1", "", "select "});
  // One request in total means that no call from the table above reached the listener.
  EXPECT_EQ(listener->Requests().size(), 1u);
}

TEST_F(ListViewRoad, EveryViewPostsItsElevenItemsForTheOwner) {
  f.service.session.AppID = 4;
  const TAllResultTypeExtended r =
      View("MYCASH_SELECT", {"c", "", "Amount", "", "", "15", "", "", "", "suffix", "arr", "x"});
  EXPECT_EQ(r.ResultString, "the rows");
  const sim::BusinessRecord sent = listener->Requests().back();
  EXPECT_EQ(sent.target.section(u'?', 0, 0), kPath);
  EXPECT_TRUE(sent.target.contains(QStringLiteral("?MyAccountID=57&Password=")));
  // The query name and the last three arguments, suffix, arr and x, are not posted. The item that
  // holds AccountID for MYGROUPS_SELECT is the literal '57' here, and the account is matched
  // inside the fixed condition.
  EXPECT_EQ(sent.body,
            "&Amount&&&15&zrpaymentsrequests&'57'&(Status IN (\"1\",\"11\") AND "
            "ReceiverAccountID='57')&&&");

  // Each view names its own table; ZRHO goes as it is.
  for (const TListView& view : ListViews()) {
    // An unregistered view sends nothing, so the last request would still be the previous view's.
    if (QLatin1StringView(view.Name) == QLatin1StringView("MYSMS_SELECT")) continue;
    SCOPED_TRACE(view.Name);
    const bool mysql = QLatin1StringView(view.Name) == QLatin1StringView("MYSQL_SELECT");
    // MYSQL_SELECT is refused to accounts. It takes its table from the second argument and still
    // posts ZRHO as the first item.
    f.service.session.OwnerAccountID = mysql ? 9 : 57;
    View(view.Name, {"q", mysql ? "zrtest_items" : "ZRHO", "", "", "", "1", "g", "h", "k"});
    const QStringList items = listener->Requests().back().body.split(u'&');
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items[0], "ZRHO");
    EXPECT_EQ(items[5], mysql ? QStringLiteral("zrtest_items") : QString::fromLatin1(view.Table));
    EXPECT_EQ(items.mid(8), QStringList({"g", "h", "k"}));
  }
}

TEST_F(ListViewRoad, TheEditorsOwnRunShowsTheReplyOnAResultTab) {
  ResultPagesDouble pages;
  SetEditorResultPages(&pages);
  // The reply goes to a tab when the run's id is the one the pages hold; the last part of the test
  // changes just this id.
  f.run.compiler->ExecutionID = pages.executionId;
  f.service.session.IsSimulationSession = 1;

  const TAllResultTypeExtended shown = View("MYGROUPS_SELECT", {"g", "", "", "", "", "2"});
  EXPECT_EQ(shown.ResultString, "2 Row(s)");
  ASSERT_EQ(pages.tabs.size(), 1);
  EXPECT_EQ(pages.tabs[0].key, "G");
  EXPECT_EQ(pages.tabs[0].headers, QStringList({"a", "b", "c"}));
  ASSERT_EQ(pages.tabs[0].rows.size(), 2);
  // The second row takes the second value of each column part: 2, y and q.
  EXPECT_EQ(pages.tabs[0].rows[1], QStringList({"2", "y", "q"}));
  EXPECT_EQ(pages.tabs[0].caption, "G (C=2, L=3) 2 Row(s)");

  const TAllResultTypeExtended refused = View("MYGROUPS_SELECT", {"g", "", "", "", "", "3"});
  EXPECT_EQ(refused.ResultString, "-1 nope");
  EXPECT_EQ(refused.Errors, "-1 nope");
  // A refusal sent by the service fills both texts but leaves the flag true, unlike the checks
  // made before sending.
  EXPECT_TRUE(refused.ResultBoolean1);

  // Outside the editor's run the reply stays as it came.
  f.run.compiler->ExecutionID = QStringLiteral("other");
  EXPECT_TRUE(View("MYGROUPS_SELECT", {"g", "", "", "", "", "2"})
                  .ResultString.startsWith("2**1ZREOLZR1**3"));
  // A reply that is no list reply ends as an exception.
  f.run.compiler->ExecutionID = pages.executionId;
  // Limit 7 has no reply of its own, so the default "the rows" arrives, which cannot be read as a
  // list.
  const TAllResultTypeExtended odd = View("MYGROUPS_SELECT", {"g", "", "", "", "", "7"});
  EXPECT_TRUE(odd.ResultString.startsWith("0,")) << odd.ResultString.toStdString();
}

}  // namespace
}  // namespace zr::builtins::test
