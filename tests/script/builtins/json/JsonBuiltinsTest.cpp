// The JSON family through the frame executor: one table of calls with the fields they answer,
// the named JSON lists that JSONITEMBUILD fills and JSONITEMCLEAR empties, also on the editor's
// JSON page.
#include <gtest/gtest.h>

#include "script/services/EditorResultPages.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/ResultPagesDouble.h"

namespace zr::builtins::test {
namespace {

// One row holds a call and the fields it must answer. The errors flag says whether Errors must be
// non-empty, not what it says; exact messages are compared in the separate tests below.
struct Case {
  const char* name;
  QStringList args;
  const char* type;
  QString result;
  bool errors;  // Errors set
  // Kept apart from errors because the two do not go together: reading index 5 of a five-element
  // array sets Errors and still answers true, while a call without its index sets Errors and
  // answers false.
  bool success = true;
};

class JsonBuiltinsTest : public ::testing::Test {
 protected:
  TAllResultTypeExtended Call(const char* name, const QStringList& in) {
    return f.CallTexts(name, in);
  }

  // Puts a list straight into the compiler without going through JSONITEMBUILD. Name, items,
  // values and count describe one slot at the same index, so they must grow together. Items and
  // values are two separate copies, so a clear that reached one of them would leave the other full
  // and the test would see it.
  void AddList(const QString& name, const QStringList& items) {
    interp::TiCompiler& c = *f.run.compiler;
    c.JSONsNames.emplace_back(name);
    c.JSONsObjectsItems.push_back(std::make_unique<QStringList>(items));
    c.JSONsObjectsValues.push_back(std::make_unique<QStringList>(items));
    ++c.NBJSONs;
  }

  BuiltinsFixture f;
};

TEST_F(JsonBuiltinsTest, WorkAndResultFields) {
  // The b inside o differs from the outer b, so a dotted path that did resolve would give 1
  // instead of the default.
  const QString obj = R"({"a":"x","b":2,"o":{"b":1},"e":"","s":"p/q"})";
  const QString arr = R"(["x",{"y":1},"",null,true])";
  // JSONVALUE matches a top-level key exactly: "A" and "o.b" fall to the default, while the
  // present but empty "e" answers an empty text. For JSONALTER the fourth argument picks the
  // change: "0" adds a missing key but keeps an existing value, "1" sets it, "2" removes it.
  // Setting an existing key moves it to the end, so a=9 on a=1, b=2 gives b first. 4294967296 is 2
  // to the power 32, which leaves index 0.
  const Case cases[] = {
      {"JSONVALUE", {obj, "b"}, "STRING", "2", false},
      {"JSONVALUE", {obj, "c"}, "STRING", "0,key \"c\" not found", false},
      {"JSONVALUE", {obj, "c", "none"}, "STRING", "none", false},
      {"JSONVALUE", {obj, "o"}, "STRING", R"({"b":1})", false},
      {"JSONVALUE", {obj, "o.b", "d"}, "STRING", "d", false},
      {"JSONVALUE", {obj, "A", "d"}, "STRING", "d", false},
      {"JSONVALUE", {obj, "e", "d"}, "STRING", "", false},
      {"JSONVALUE", {obj, "s", "", "0"}, "STRING", "p/q", false},
      {"JSONVALUE", {obj, "s", "", "1"}, "STRING", "p/q", false},
      {"JSONVALUE", {"oops", "a", "d"}, "STRING", "d", false},
      {"JSONVALUE", {obj, "a", "", "z"}, "STRING", "0,Compiler function*", true},
      {"JSONVALUE2", {obj, "a", "d", "utf8"}, "STRING", "x", false},
      {"JSONVALUE2", {obj, "zz", "d", "any"}, "STRING", "d", false},
      {"JSONALTER",
       {R"({"a":"1","b":"2"})", "a", "9", "1", "x"},
       "STRING",
       R"({"b":"2","a":"9"})",
       false},
      {"JSONALTER", {"", "k", "v", "0", "x"}, "STRING", R"({"k":"v"})", false},
      {"JSONALTER", {R"({"a":1})", "a", "5", "0", "x"}, "STRING", R"({"a":1})", false},
      {"JSONALTER", {R"({"a":1})", "a", "5", "2", "x"}, "STRING", "{}", false},
      {"JSONALTER", {R"({"a":1})", "b", "5", "2", "x"}, "STRING", R"({"a":1})", false},
      {"JSONALTER",
       {R"({"a":1})", "b", R"({"c":2})", "1", "x"},
       "STRING",
       R"({"a":1,"b":{"c":2}})",
       false},
      {"JSONALTER", {"[1,2]", "a", "v", "1", "dflt"}, "STRING", "dflt", true},
      // Backslashes and line breaks in a value still give JSON back.
      {"JSONALTER", {"{}", "k", "a\\b", "1", "x"}, "STRING", R"({"k":"a/b"})", false},
      {"JSONALTER", {"{}", "k", "l1\r\nl2", "1", "x"}, "STRING", R"({"k":"l1\r\nl2"})", false},
      {"JSONALTER", {"{}", "q", "say \"hi\"", "1", "x"}, "STRING", R"({"q":"say \"hi\""})", false},
      {"JSONARRAYITEM", {arr, "0"}, "STRING", "x", false},
      {"JSONARRAYITEM", {arr, "1"}, "STRING", R"({"y":1})", false},
      {"JSONARRAYITEM", {arr, "2"}, "STRING", "\"\"", false},
      {"JSONARRAYITEM", {arr, "3"}, "STRING", "null", false},
      {"JSONARRAYITEM", {arr, "4"}, "STRING", "true", false},
      {"JSONARRAYITEM", {arr, "5"}, "STRING", "0,List index out of bounds (5)", true},
      {"JSONARRAYITEM", {arr, "4294967296"}, "STRING", "x", false},  // low 32 bits
      {"JSONARRAYITEM", {R"({"a":1})", "0"}, "STRING", "0,The JSON text is not an array", true},
      {"JSONARRAYITEM", {arr}, "STRING", ". Error : *", true, false},
      {"JSONARRAYITEMSCOUNT", {"[]"}, "INTEGER", "0", false},
      {"JSONARRAYITEMSCOUNT", {arr}, "INTEGER", "5", false},
      {"JSONARRAYITEMSCOUNT", {R"({"a":1})"}, "INTEGER", "0", true},
      {"JSONARRAYITEMSCOUNT", {"[1"}, "INTEGER", "0", true},
  };
  // The checks are non-fatal, so a wrong row does not hide the ones after it; the trace names the
  // call and its arguments.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + c.args.join(" | ").toStdString() + ")");
    const TAllResultTypeExtended r = Call(c.name, c.args);
    EXPECT_EQ(r.TypeResult, c.type);
    ExpectText(r.ResultString, c.result);
    EXPECT_EQ(!r.Errors.isEmpty(), c.errors) << r.Errors.toStdString();
    EXPECT_EQ(r.ResultBoolean1, c.success);
  }
}

TEST_F(JsonBuiltinsTest, ItemClearEmptiesAKnownListInAnyCase) {
  // Stored in upper case, the form in which the error message below shows the name that was looked
  // up.
  AddList("PEOPLE", {"a", "b"});
  const TAllResultTypeExtended r = Call("JSONITEMCLEAR", {"people"});
  EXPECT_TRUE(r.ResultBoolean1);
  EXPECT_EQ(r.ResultString, "");
  EXPECT_TRUE(f.run.compiler->JSONsObjectsItems[0]->isEmpty());
  EXPECT_TRUE(f.run.compiler->JSONsObjectsValues[0]->isEmpty());
  // Clearing keeps the slot; taking it out would shift the index of the lists behind it.
  EXPECT_EQ(f.run.compiler->NBJSONs, 1);

  // An unknown name turns the success flag off and is reported in upper case, "nobody" as
  // "NOBODY".
  const TAllResultTypeExtended missing = Call("JSONITEMCLEAR", {"nobody"});
  EXPECT_FALSE(missing.ResultBoolean1);
  EXPECT_EQ(missing.Errors,
            "Unexpected error in function JSONITEMCLEAR. [JSONITEMCLEAR : \"NOBODY\" json "
            "object not found]");
}

TEST_F(JsonBuiltinsTest, ItemClearEmptiesTheListsTabInTheEditorsRun) {
  ResultPagesDouble pages;
  // Three things are set up before the call: a simulation session, an ExecutionID equal to the one
  // the pages belong to, and the registered pages.
  f.service.session.IsSimulationSession = 1;
  f.run.compiler->ExecutionID = pages.executionId;
  SetEditorResultPages(&pages);
  AddList("PEOPLE", {"a"});
  pages.AddTab(TResultPage::Json, "PEOPLE", {"Index", "Name", "Value"});
  // One row is there beforehand, so an empty tab afterwards shows that the call removed it.
  pages.SetRowCount(TResultPage::Json, 0, 1);
  Call("JSONITEMCLEAR", {"People"});
  // The registered pointer refers to a local object, so it is taken back before pages goes out of
  // scope.
  SetEditorResultPages(nullptr);
  EXPECT_TRUE(pages.tabs[0].rows.isEmpty());
  EXPECT_EQ(pages.tabs[0].caption, "PEOPLE (0 Items)");
  EXPECT_EQ(pages.active, 0);
}

TEST_F(JsonBuiltinsTest, ItemBuildAddsOrReplacesMembers) {
  // The rows run in order on the same two lists, so results build on earlier rows and the order
  // matters. Names match without case and keep their first spelling: "ID" with 16 replaces the
  // value of "id" in place. For the value a"b, option "2" gives a\/"b and option "1" puts
  // *#ZR*DQ#* where the quote was. A fifth argument of "1" answers "1" in place of the JSON text.
  const struct {
    QStringList args;
    QString result;
  } calls[] = {
      {{"order", "id", "15"}, R"({"id":"15"})"},
      {{"ORDER", "Name", "Ann"}, R"({"id":"15", "Name":"Ann"})"},
      {{"order", "ID", "16"}, R"({"id":"16", "Name":"Ann"})"},
      {{"order", "path", "a\\b"}, R"({"id":"16", "Name":"Ann", "path":"a\/b"})"},
      {{"o2", "list", "[1,2]"}, R"({"list":[1,2]})"},
      {{"o2", "say", "he \"hi\" now"}, R"({"list":[1,2], "say":"he \"hi\" now"})"},
      {{"o2", "say", "'quoted'"}, R"({"list":[1,2], "say":'quoted'})"},
      {{"o2", "say", ""}, R"({"list":[1,2], "say":""})"},
      {{"o2", "say", "a\"b", "2"}, R"({"list":[1,2], "say":"a\/\"b"})"},
      {{"o2", "say", "a\"b", "1"}, R"({"list":[1,2], "say":"a*#ZR*DQ#*b"})"},
      {{"o2", "n\"q", "x", "0", "0"}, R"({"list":[1,2], "say":"a*#ZR*DQ#*b", "n"q":"x"})"},
      {{"o2", "say", "y", "0", "1"}, "1"},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.args.join(u'|').toStdString());
    const TAllResultTypeExtended r = Call("JSONITEMBUILD", c.args);
    EXPECT_EQ(r.ResultString, c.result);
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
  }
  // Slot 1 is "o2", the second list built. Values stand in the order their members were first
  // added, so y sits between the list and x, where "say" has been since its first call.
  EXPECT_EQ(*f.run.compiler->JSONsObjectsValues[1],
            (QStringList{"[1,2]", "y", "x"}));  // the "1" answer still stored the member
  const TAllResultTypeExtended few = Call("JSONITEMBUILD", {"o", "a"});
  EXPECT_FALSE(few.ResultBoolean1);
  EXPECT_EQ(few.Errors,
            "Unexpected error in function JSONITEMBUILD. [Invalid parameters count for function "
            "call [JSONITEMBUILD(JSONName, JSONItemName, JSONItemValue, Options : String, "
            "DonotReturnParsel : Integer)] //---Return Builded Json]");
  // The refused call named a new list "o", yet the count is still the two from the table, so a
  // refusal leaves no list behind.
  EXPECT_EQ(f.run.compiler->NBJSONs, 2);
}

TEST_F(JsonBuiltinsTest, ItemBuildLogsEachCallInTheEditorsRun) {
  ResultPagesDouble pages;
  f.service.session.IsSimulationSession = 1;
  f.run.compiler->ExecutionID = pages.executionId;
  SetEditorResultPages(&pages);
  Call("JSONITEMBUILD", {"order", "id", "15"});
  Call("JSONITEMBUILD", {"ORDER", "Name", "Ann"});
  // This replaces the member "id" in the list but adds a row of its own on the page, because the
  // page logs calls and not members.
  Call("JSONITEMBUILD", {"order", "ID", "16"});
  // The fifth argument "1" keeps this call off the page.
  Call("JSONITEMBUILD", {"order", "quiet", "1", "0", "1"});
  // With another ExecutionID the run no longer matches the pages, so "late" must not appear there.
  f.run.compiler->ExecutionID = QStringLiteral("another run");
  Call("JSONITEMBUILD", {"order", "late", "1"});
  SetEditorResultPages(nullptr);
  // Fatal, because the lines below index the first tab.
  ASSERT_EQ(pages.tabs.size(), 1);
  EXPECT_EQ(pages.tabs[0].key, "ORDER");
  EXPECT_EQ(pages.tabs[0].headers, (QStringList{"Index", "Item", "Value"}));
  // Counts the logged rows: three, although those calls left two members, id and Name.
  EXPECT_EQ(pages.tabs[0].caption, "ORDER (3 Items)");
  EXPECT_EQ(pages.tabs[0].rows,
            (QList<QStringList>{{"0", "id", "15"}, {"1", "Name", "Ann"}, {"2", "ID", "16"}}));
  EXPECT_EQ(pages.active, 0);
}

}  // namespace
}  // namespace zr::builtins::test
