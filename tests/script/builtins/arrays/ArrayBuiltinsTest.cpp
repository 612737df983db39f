// The array and grid family through the frame executor: calls in order against one interpreter,
// each with the fields it answers, and what the editor's test run shows of them.
#include <gtest/gtest.h>

#include <thread>

#include "script/services/EditorResultPages.h"
#include "tests/support/script/BuiltinsFixture.h"
#include "tests/support/script/ResultPagesDouble.h"

namespace zr::builtins::test {
namespace {

// One call: its arguments (all texts), the result type and text it answers, and whether it
// succeeds. A text ending in "*" is a prefix.
struct Step {
  const char* name;
  QStringList args;
  const char* type;
  QString result;
  // Success is separate from the text: some calls answer a text beginning with "0" and still
  // succeed, such as reading value 5 of an item.
  bool success = true;
};

// Runs script calls by name through one interpreter and compares the answers. Googletest builds a
// new fixture object for each test, so f is new each time, while the calls within one test build
// on each other.
class ArrayBuiltinsTest : public ::testing::Test {
 protected:
  TAllResultTypeExtended Call(const char* name, const QStringList& in) {
    return f.CallTexts(name, in);
  }

  // Steps run in the given order, and later ones depend on the arrays left by earlier ones. The
  // checks don't stop the loop, so one wrong step can cause further failures after it; the first
  // one reported is the place to look.
  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      // All steps share the same check lines, so the trace is what tells which call failed.
      SCOPED_TRACE(std::string(s.name) + "(" + s.args.join(",").toStdString() + ")");
      const TAllResultTypeExtended r = Call(s.name, s.args);
      EXPECT_EQ(r.TypeResult, s.type);
      ExpectText(r.ResultString, s.result);
      EXPECT_EQ(r.ResultBoolean1, s.success) << r.Errors.toStdString();
    }
  }

  BuiltinsFixture f;
};

TEST_F(ArrayBuiltinsTest, ArraysAreCreatedFilledReadAndChanged) {
  f.run.UseDecimalSeparator(u'.');
  // Names ignore case and are shown in capitals in messages. An item holds values 0 to 2, and the
  // value index falls back to 0 when it is left out or isn't a number, so "x" reads "a". Adding
  // answers the new item count. Removing item 0 moves the next one down, which is why value 1 of
  // item 0 is then "b2". Searching ignores case too: "b!" finds "B!" at index 1.
  Run({
      {"ARRAYITEMADD", {"list", "a"}, "STRING", "1"},
      {"ARRAYITEMSCOUNT", {"LIST"}, "INTEGER", "1"},
      {"ARRAYGETVALUE", {"List", "0", "1"}, "STRING", ""},
      {"ARRAYGETVALUE", {"list", "0", "5"}, "STRING", "0. \"Invalid array dimension"},
      {"ARRAYGETVALUE", {"list", "0", "x"}, "STRING", "a"},
      {"ARRAYGETVALUE", {"list", "1"}, "STRING", "0. \"1\" is out of array range*", false},
      {"ARRAYGETVALUE",
       {"list", "z"},
       "STRING",
       "0. Invalid integer value \"z\" for array \"LIST\"*",
       false},
      {"ARRAYGETVALUE", {"nope", "0"}, "STRING", "0. Array \"NOPE\" not found*", false},
      {"ARRAYITEMSCOUNT",
       {"nope"},
       "INTEGER",
       "0. Error : Unexpected error in function ARRAYITEMSCOUNT. [ 0]",
       false},
      {"ARRAYITEMSCOUNT",
       {""},
       "STRING",
       ". Error : Unexpected error in function ARRAYITEMSCOUNT. "
       "[Invalid ArrayName]",
       false},
      {"ARRAYITEMADD", {"list", "B", "b2", "b3"}, "STRING", "2"},
      {"ARRAYGETVALUE", {"list", "1", "2"}, "STRING", "b3"},
      {"ARRAYSETVALUE", {"list", "B!", "1", "0"}, "STRING", "1, Updated"},
      {"ARRAYSETVALUE", {"list", "?", "1", "3"}, "STRING", "0. \"Invalid array dimension"},
      {"ARRAYINDEXOF", {"list", "b!"}, "STRING", "1"},
      {"ARRAYINDEXOF", {"list", "zz"}, "STRING", "-1"},
      {"ARRAYTOSTR", {"list", ";"}, "STRING", "a;B!"},
      {"ARRAYITEMREMOVE", {"list", "0"}, "STRING", "1, Array Index \"0\" removed."},
      {"ARRAYGETVALUE", {"list", "0", "1"}, "STRING", "b2"},
      {"ARRAYITEMREMOVE", {"list", "7"}, "STRING", "0,List index out of bounds (7)"},
      {"ARRAYITEMSCLEAR", {"list"}, "STRING", "1, Array \"LIST\" Cleared."},
      {"ARRAYITEMSCOUNT", {"list"}, "INTEGER", "0"},
  });
}

TEST_F(ArrayBuiltinsTest, SplittingInsertingAndExtremes) {
  // The point must be the decimal mark for "1.5" to be read as a number in the minimum and maximum
  // steps.
  f.run.UseDecimalSeparator(u'.');
  // Empty parts count, so "x,,y," gives four items, the last one empty. A later split of "0" into
  // the same array leaves one item. Inserting at index 3 of a new array fills the gap below it
  // with empty items, hence a count of 4. Index 2000000000 is answered with an error text, though
  // the call itself counts as succeeded.
  Run({
      {"STRTOARRAY", {"L", "x,,y,", ","}, "STRING", "4"},
      {"ARRAYTOSTR", {"L", "|"}, "STRING", "x||y|"},
      {"ARRAYSTRTOARRAY", {"L", "0", ","}, "STRING", "1"},
      {"STRTOARRAY", {"L", "", ","}, "STRING", ". Error : *", false},
      {"STRTOARRAY", {"L", "a", ""}, "STRING", ". Error : *", false},
      {"ARRAYITEMADD", {"kept", "1", "one"}, "STRING", "1"},
      {"STRTOARRAY", {"kept", "a::b", "::"}, "STRING", "2"},
      {"ARRAYGETVALUE", {"kept", "0", "1"}, "STRING", "one"},  // only the first values change
      {"ARRAYINSERTVALUE", {"new", "3", "v", "w"}, "STRING", "v"},
      {"ARRAYITEMSCOUNT", {"new"}, "INTEGER", "4"},
      {"ARRAYGETVALUE", {"new", "3", "1"}, "STRING", "w"},
      {"ARRAYGETVALUE", {"new", "2"}, "STRING", ""},
      {"ARRAYINSERTVALUE",
       {"new", "q", "v"},
       "STRING",
       "0. Invalid integer value \"q\" for array \"new\"*",
       false},
      {"ARRAYINSERTVALUE", {"huge", "2000000000", "v"}, "STRING", "0,Compiler function*"},
      {"STRTOARRAY", {"nums", "1.5,10,2", ","}, "STRING", "3"},
      {"ARRAYGETMAXVALUE", {"nums"}, "DOUBLE", ""},
      {"ARRAYGETMINVALUE", {"nums"}, "DOUBLE", ""},
      {"STRTOARRAY", {"bad", "1,abc", ","}, "STRING", "2"},
      {"ARRAYGETMAXVALUE", {"bad"}, "STRING", "0,ARRAYGETMAXVALUE 'abc' is not*"},
      {"ARRAYGETMAXVALUE", {}, "STRING", "Invalid parameters count*", false},
  });
  // The extremes arrive in ResultDouble while the text stays empty, so Run can't check them. The
  // comparison is numeric: as text, "2" would be greater than "10".
  EXPECT_EQ(Call("ARRAYGETMAXVALUE", {"nums"}).ResultDouble, 10.0);
  EXPECT_EQ(Call("ARRAYGETMINVALUE", {"nums"}).ResultDouble, 1.5);
}

TEST_F(ArrayBuiltinsTest, GridsLoadConvertAndRefuseMisfits) {
  // Cell positions are column first, then row, so setting column 0 of row 1 to empty text replaces
  // "c". An array added as a row supplies one cell per item and must match the grid's width: row3
  // has three items, so g with two columns refuses it and stays unchanged, while the new grid g3
  // takes its width from it. The trailing ";" in the text for t makes a last line of one empty
  // cell, which is too short. A cleared grid still exists and converts to empty text.
  Run({
      {"STRTOARRAYGRID", {"G", "a,b;c,d", ",", ";"}, "STRING", "1, Grid loaded successfully"},
      {"ARRAYGRIDGETVALUE", {"g", "1", "1"}, "STRING", "d"},
      {"ARRAYGRIDTOSTR", {"g", ",", ";"}, "STRING", "a,b;c,d"},
      {"ARRAYGRIDGETVALUE",
       {"g", "2", "0"},
       "STRING",
       "0. Column \"2\" is out of array range*",
       false},
      {"ARRAYGRIDGETVALUE",
       {"g", "0", "x"},
       "STRING",
       "0. Invalid integer value \"x\" for Grid \"G\"*",
       false},
      {"ARRAYGRIDSETVALUE", {"g", "", "0", "1"}, "STRING", "1, Cell Updated"},
      {"ARRAYGRIDTOSTR", {"g", ",", ";"}, "STRING", "a,b;d"},  // an empty first cell adds no comma
      {"ARRAYGRIDSETVALUE",
       {"g", "v", "y", "1"},
       "STRING",
       "0. Invalid integer value \"y\" for ColumnIndex in Grid \"G\"*",
       false},
      {"ARRAYITEMADD", {"row3", "1"}, "STRING", "1"},
      {"ARRAYITEMADD", {"row3", "2"}, "STRING", "2"},
      {"ARRAYITEMADD", {"row3", "3"}, "STRING", "3"},
      {"ARRAYITEMGRIDADD",
       {"g", "row3"},
       "STRING",
       "Columns count MUST be \"2\" in array \"ROW3\"  in "
       "function call [ARRAYITEMGRIDADD(GridName, "
       "RowArrayName : String)]",
       false},
      {"ARRAYGRIDTOSTR", {"g", ",", ";"}, "STRING", "a,b;d"},
      {"ARRAYITEMGRIDADD", {"g3", "row3"}, "STRING", "3"},
      {"ARRAYITEMGRIDADD",
       {"g3", "nope"},
       "STRING",
       ". Error : Unexpected error in function ARRAYITEMGRIDADD. [RowArrayName array not found*",
       false},
      {"ARRAYGRIDTOSTR", {"g3", "-", "/"}, "STRING", "1-2-3"},
      {"STRTOARRAYGRID", {"t", "a,b;c,d;", ",", ";"}, "STRING", "0,Compiler function*"},
      // The lines before the short one stay, and so does its first cell.
      {"ARRAYGRIDGETVALUE", {"t", "1", "1"}, "STRING", "d"},
      {"ARRAYGRIDGETVALUE", {"t", "0", "2"}, "STRING", ""},
      {"ARRAYGRIDTOSTR", {"t", "", ";"}, "STRING", "Invalid ColumnSeperator \"\"*", false},
      {"ARRAYGRIDITEMSCLEAR", {"t"}, "STRING", "1, Grid \"T\" Cleared."},
      {"ARRAYGRIDTOSTR", {"t", ",", ";"}, "STRING", ""},
      {"ARRAYGRIDGETVALUE",
       {"none", "0", "0"},
       "STRING",
       "0. Array Grid \"NONE\" not found*",
       false},
  });
}

// A run the editor watches: the simulation session with the editor's execution identifier.
class ArrayEditorViewTest : public ArrayBuiltinsTest {
 protected:
  // Rows are shown only if the session is a simulation and the execution identifier is the one the
  // pages know. The double has to be registered before the first call.
  void SetUp() override {
    f.service.session.IsSimulationSession = 1;
    f.run.compiler->ExecutionID = pages.executionId;
    SetEditorResultPages(&pages);
  }
  // The registered pointer refers to a member of this fixture, so it is withdrawn before the
  // fixture is destroyed.
  void TearDown() override { SetEditorResultPages(nullptr); }

  ResultPagesDouble pages;
};

TEST_F(ArrayEditorViewTest, AddingShowsRowsUpToTheLimitThenOneTruncatedRow) {
  // 130 items exceed what the tab shows: indexes 0 to 125 get rows, the next add appends the
  // truncated row, and the remaining ones change nothing, which gives 127 rows.
  for (int i = 0; i < 130; ++i) Call("ARRAYITEMADD", {"big", QString::number(i), "x"});
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(pages.tabs.size(), 1);
  const ResultPagesDouble::Tab& tab = pages.tabs[0];
  EXPECT_EQ(tab.key, "BIG");
  EXPECT_EQ(tab.headers, QStringList({"Index", "Value1", "Value2", "Value3"}));
  ASSERT_EQ(tab.rows.size(), 127);
  // A row is the item index followed by its three values, with unused values left blank.
  EXPECT_EQ(tab.rows[125], QStringList({"125", "125", "x", ""}));
  EXPECT_EQ(tab.rows[126], QStringList(4, "Truncated"));
  // The caption counts the rows of the tab, including the truncated one, not the 130 items of the
  // array.
  EXPECT_EQ(tab.caption, "BIG (127 Items)");
  EXPECT_EQ(pages.active, 0);
}

TEST_F(ArrayEditorViewTest, EachChangeReachesItsTab) {
  // Tabs are numbered in the order their arrays first appear: s is 0, r is 1 and the grid g is 2.
  Call("STRTOARRAY", {"s", "a,b,c", ","});
  Call("ARRAYSETVALUE", {"s", "B", "1"});
  Call("ARRAYITEMADD", {"r", "x"});
  Call("ARRAYITEMADD", {"r", "y", "y2"});
  Call("ARRAYITEMREMOVE", {"r", "0"});
  Call("STRTOARRAYGRID", {"g", "1,2;3,4", ",", ";"});
  Call("ARRAYGRIDSETVALUE", {"g", "9", "1", "0"});
  ASSERT_EQ(pages.tabs.size(), 3);
  // An array loaded by splitting shows a single value column, unlike one filled by ARRAYITEMADD,
  // which shows three.
  EXPECT_EQ(pages.tabs[0].headers, QStringList({"Index", "Value"}));
  EXPECT_EQ(pages.tabs[0].rows, QList<QStringList>({{"0", "a"}, {"1", "B"}, {"2", "c"}}));
  EXPECT_EQ(pages.tabs[0].caption, "S (3 Items)");
  // The rows below a removed one move up with their old index.
  EXPECT_EQ(pages.tabs[1].rows, QList<QStringList>({{"1", "y", "y2", ""}}));
  EXPECT_EQ(pages.tabs[1].caption, "R (1 Items)");
  // The brackets keep a grid's tab apart from that of an array with the same name.
  EXPECT_EQ(pages.tabs[2].key, "[G]");
  EXPECT_EQ(pages.tabs[2].headers, QStringList({"Col0", "Col1"}));
  EXPECT_EQ(pages.tabs[2].rows, QList<QStringList>({{"1", "9"}, {"3", "4"}}));
  EXPECT_EQ(pages.tabs[2].caption, "G (1 Columns) (2 Lines)");
  // Clearing empties the tab but keeps it in place, and the caption changes to the item form.
  Call("ARRAYGRIDITEMSCLEAR", {"g"});
  EXPECT_TRUE(pages.tabs[2].rows.isEmpty());
  EXPECT_EQ(pages.tabs[2].caption, "G (0 Items)");
  // A new load on a shown array starts its tab again.
  Call("STRTOARRAY", {"s", "z", ","});
  EXPECT_EQ(pages.tabs[0].rows, QList<QStringList>({{"0", "z"}}));
}

TEST_F(ArrayEditorViewTest, OtherRunsShowNothing) {
  // Each of the first five calls differs from a watched run in one condition, which is put back
  // before the next, so a tab that appears can be traced to a single missing check.
  const auto add = [this] { Call("ARRAYITEMADD", {"a", "1"}); };
  f.run.compiler->ExecutionID = "ExeID-Builder2";
  add();
  f.run.compiler->ExecutionID = pages.executionId;
  f.service.session.IsSimulationSession = 0;
  add();
  f.service.session.IsSimulationSession = 1;
  f.run.compiler->InProduction = true;
  add();
  f.run.compiler->InProduction = false;
  f.run.compiler->IsServerScript = true;
  add();
  f.run.compiler->IsServerScript = false;
  // The settings are those of a watched run again, so only the thread differs. Joining at once
  // finishes the call before the tabs are read.
  std::thread(add).join();  // a threaded sub-script
  EXPECT_TRUE(pages.tabs.isEmpty());
  f.run.compiler->IsServerScript = false;
  // The same call with everything restored does open a tab, which proves that the silence above
  // came from the changed conditions and not from a broken setup.
  add();
  EXPECT_EQ(pages.tabs.size(), 1);
}

}  // namespace
}  // namespace zr::builtins::test
