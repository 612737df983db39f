// The editor's logic without widgets: variable table, test run, catalogue texts and result pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "script/runtime/editor/EditorCatalogue.h"
#include "script/runtime/editor/EditorVariables.h"
#include "script/runtime/editor/ResultPages.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "script/runtime/editor/TestRun.h"

namespace zr::runtime::editor {
namespace {

// Exercises the parts of the script editor that need no widgets. The variable table supplies the
// code source that ExecuteTestRun passes to a runner together with a session and an execution
// identifier; the runner used here records the request and interprets nothing. Result pages hold
// grids in tabs and tell an observer about changes, while the catalogue turns function names into
// insertion, hint and completion texts. The last test checks when text from an editor reaches the
// caller's variable.
TEST(EditorVariables, TableHoldsTheTenListsInTestRunOrder) {
  const auto rows = VariableRows();
  ASSERT_EQ(rows.size(), 353u);
  const std::vector<TCodeVariable> source = TVariableValues().CodeSource();
  ASSERT_EQ(source.size(), 353u);
  EXPECT_EQ(source.front().name, "USER_Name");
  EXPECT_EQ(source.front().value, "Test_Name");
  EXPECT_EQ(source.back().name, "Credit_IDDateTime");
  for (const TCodeVariable& variable : source) EXPECT_EQ(variable.type, "STRING");
  // The ten counts add up to the whole table: 48+19+48+29+32+21+59+41+15+41 = 353. A row that is
  // dropped or moved to another panel shows up here.
  const std::pair<TVariablePanel, size_t> counts[] = {
      {TVariablePanel::CashInOut, 48},     {TVariablePanel::CreditInOut, 19},
      {TVariablePanel::SystemDevices, 48}, {TVariablePanel::GamesTicket, 29},
      {TVariablePanel::GamesVotes, 32},    {TVariablePanel::GamesStatusChange, 21},
      {TVariablePanel::SaleOrder, 59},     {TVariablePanel::Crm, 41},
      {TVariablePanel::User, 15},          {TVariablePanel::Bill, 41}};
  for (const auto& [panel, count] : counts) EXPECT_EQ(PanelRows(panel).size(), count);
  // Blank rows go to the run too; the styler's names leave them out.
  EXPECT_EQ(VariableNames().size(), 353 - 5);
  // PanelRows returns positions in the whole table, not within the panel, so they index rows
  // directly.
  const int crm = PanelRows(TVariablePanel::Crm).front();
  EXPECT_STREQ(rows[crm].name, "CRM_CustomerCode");
  EXPECT_STREQ(rows[crm].value, "LT431EY");
}

TEST(EditorVariables, TypedValuesReachTheCodeSource) {
  TVariableValues values;
  // The same table-wide position is used for SetValue and for CodeSource, which keeps the order of
  // the table.
  const int row = PanelRows(TVariablePanel::Bill).front();
  values.SetValue(row, QStringLiteral("ACME"));
  // Row 9999 lies far beyond the 353 rows; such a call has to return without reaching outside the
  // table.
  values.SetValue(9999, QStringLiteral("ignored"));
  EXPECT_EQ(values.CodeSource()[row].value, "ACME");
}

class RecordingRunner final : public IEditorRunner {
 public:
  QString Run(const TTestRunRequest& request) override {
    // The request is stored before the throw, so a failing run leaves its record too.
    runs.push_back(request);
    if (fail) throw std::runtime_error("boom");
    return QStringLiteral("result");
  }
  std::vector<TTestRunRequest> runs;
  bool fail = false;
};

TEST(TestRun, BlankCodeDoesNotRunAndTwoBlanksDo) {
  // Only the empty text and exactly one blank count as nothing to run. Two blanks do run, so
  // trimming the code before the check would change the outcome.
  const std::pair<const char*, bool> cases[] = {
      {"", false}, {" ", false}, {"  ", true}, {"x", true}};
  for (const auto& [code, runs] : cases) EXPECT_EQ(ShouldRun(QString::fromLatin1(code)), runs);
}

TEST(TestRun, RunsAsThePlatformAccountInASimulationSession) {
  TTestRunIdentity identity;
  identity.simulationHost = QStringLiteral("sim.example");
  identity.simulationPassword = QStringLiteral("pw");
  TResultPages pages;
  // A tab as an earlier run would leave it. The runner adds no tabs, so the count of zero below
  // shows that ExecuteTestRun empties the pages.
  pages.AddTab(TResultPage::Arrays, QStringLiteral("OLD"), {"Index"});
  RecordingRunner runner;
  QString executionID;
  // The number 4242 becomes the end of the execution identifier, "ExeID-Builder4242", which the
  // caller gets back through executionID and the runner finds in its request.
  const auto result = ExecuteTestRun(QStringLiteral("  "), TVariableValues(), identity, 4242, pages,
                                     runner, {}, executionID);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "result");
  EXPECT_EQ(executionID, "ExeID-Builder4242");
  EXPECT_EQ(pages.Count(TResultPage::Arrays), 0);
  ASSERT_EQ(runner.runs.size(), 1u);
  const TTestRunRequest& run = runner.runs[0];
  EXPECT_EQ(run.executionID, executionID);
  EXPECT_EQ(run.variables.size(), 353u);
  EXPECT_EQ(run.session.OwnerAccountID, 9);
  EXPECT_EQ(run.session.IsActiveSession, 0);
  EXPECT_EQ(run.session.IsSimulationSession, 1);
  // The identity holds the bare host; ":82" is added when the session is built.
  EXPECT_EQ(run.session.ServerAdress, "sim.example:82");
  EXPECT_EQ(run.session.OwnerPwd, "pw");
}

TEST(TestRun, NothingRunsForOneBlankAndAFailingRunGivesAnEmptyResult) {
  RecordingRunner runner;
  TResultPages pages;
  // Preset to a known text, so the check below can tell that a run which does not start leaves the
  // identifier alone.
  QString executionID = QStringLiteral("before");
  EXPECT_FALSE(ExecuteTestRun(QStringLiteral(" "), TVariableValues(), {}, 1, pages, runner, {},
                              executionID));
  EXPECT_TRUE(runner.runs.empty());
  EXPECT_EQ(executionID, "before");
  runner.fail = true;
  const auto result =
      ExecuteTestRun(QStringLiteral("x"), TVariableValues(), {}, 2, pages, runner, {}, executionID);
  // The runner's exception does not reach the caller. The result is present but empty, unlike the
  // missing result of a run that never started.
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isEmpty());
}

TEST(TestRun, TheSimulationPasswordIsASettingWithTheDesignDefault) {
  // The environment belongs to the whole process. The variable is removed first so that a value
  // set outside cannot hide the default, and again at the end so that later tests do not read the
  // changed one.
  qunsetenv("ZR_SIMULATIONPASSWORD");
  EXPECT_EQ(TTestRunIdentity::FromSettings().simulationPassword, "Kestrel_5931");
  qputenv("ZR_SIMULATIONPASSWORD", "Other_1234");
  EXPECT_EQ(TTestRunIdentity::FromSettings().simulationPassword, "Other_1234");
  qunsetenv("ZR_SIMULATIONPASSWORD");
}

TEST(EditorCatalogue, SearchListsMatchingNamesInCatalogueOrder) {
  const TEditorCatalogue catalogue = TEditorCatalogue::FromInterpreter();
  ASSERT_EQ(catalogue.names.size(), 477);
  const TCatalogueSearch found = SearchCatalogue(QStringLiteral("date"), catalogue.names);
  ASSERT_FALSE(found.names.isEmpty());
  EXPECT_EQ(found.names.front(), "NowDate");
  // Starts below the first valid position 0. Requiring each position to be greater than the one
  // before checks the order and rules out duplicates as well.
  int previous = -1;
  for (size_t i = 0; i < found.positions.size(); ++i) {
    EXPECT_GT(found.positions[i], previous);
    previous = found.positions[i];
    EXPECT_EQ(catalogue.names[previous], found.names[int(i)]);
    EXPECT_TRUE(found.names[int(i)].contains(QStringLiteral("DATE"), Qt::CaseInsensitive));
  }
  // Counts the matches independently of the search, each comparison adding 0 or 1. The loop above
  // only proves that the names found are right; this shows that none was left out.
  int expected = 0;
  for (const QString& name : catalogue.names) {
    expected += name.contains(QStringLiteral("date"), Qt::CaseInsensitive);
  }
  EXPECT_EQ(int(found.names.size()), expected);
}

TEST(EditorCatalogue, InsertionTexts) {
  const TEditorCatalogue catalogue = TEditorCatalogue::FromInterpreter();
  const QString ifTemplate = QStringLiteral("IF (1=1) THEN\r\n  (\r\n\r\n  );\r\n");
  // IF is found in lower case as well and inserts a whole template. The functions below insert a
  // call with their parameter list, or just the name and a semicolon as for NowDate.
  EXPECT_EQ(catalogue.Insertion(catalogue.IndexOf(QStringLiteral("if"))), ifTemplate);
  EXPECT_EQ(catalogue.Insertion(catalogue.IndexOf(QStringLiteral("Break"))), "Break;");
  EXPECT_EQ(catalogue.Insertion(catalogue.IndexOf(QStringLiteral("NowDate"))), "NowDate;");
  EXPECT_EQ(catalogue.Insertion(catalogue.IndexOf(QStringLiteral("Copy"))),
            "Copy(Str : String, StartIndex : Integer, NbCharacters : Integer);");
  EXPECT_EQ(catalogue.JsInsertion(catalogue.JsIndexOf(QStringLiteral("ZrScript"))),
            "ZrScript(ScriptID,PostData,OnSuccess,OnError);");
  // An empty parameter text still gives brackets here, whereas NowDate from the catalogue is
  // inserted without them.
  EXPECT_EQ(CallInsertion(QStringLiteral("MyFn"), QString()), "MyFn();");
  // A position of -1 gives an empty text, so it needs no check before the call.
  EXPECT_TRUE(catalogue.Insertion(-1).isEmpty());
}

TEST(EditorCatalogue, HintTextsAndCompletion) {
  const TEditorCatalogue catalogue = TEditorCatalogue::FromInterpreter();
  const TFunctionHints hints = catalogue.Hints(catalogue.IndexOf(QStringLiteral("Sleep")));
  EXPECT_EQ(hints.params, "Sleep\r\nParams\r\nADuration : Integer");
  // The blank before the line break after "Return" is part of the expected text, as it is after
  // "Description".
  EXPECT_EQ(hints.result, "Return \r\nInteger");
  EXPECT_EQ(hints.desc, "Description \r\nReturn ADuration Integer in milliseconds");
  // Published functions use another layout: label and value share a line after a colon, and the
  // author follows the description.
  const TFunctionHints published = PublishedHints("Fn", "A : String", "String", "Does it", "Ann");
  EXPECT_EQ(published.params, "Fn\r\nParams: A : String");
  EXPECT_EQ(published.result, "Returns: String");
  EXPECT_EQ(published.desc, "Description: Does it\r\nAuthor: Ann");
  const QStringList completion = catalogue.CompletionNames();
  // IF, FOR and WHILE are left out, so 477 names become 474. "IF-ELSE" stays, which shows that
  // whole names are compared and not their beginnings.
  EXPECT_EQ(completion.size(), 477 - 3);
  for (const char* word : {"IF", "FOR", "WHILE"}) EXPECT_FALSE(completion.contains(word));
  EXPECT_TRUE(completion.contains("IF-ELSE"));
}

TEST(ResultPages, GridOperationsKeepRowsAsWideAsTheHeaders) {
  TResultPages pages;
  const int tab = pages.AddTab(TResultPage::Arrays, QStringLiteral("L"), {"Index", "Value"});
  EXPECT_EQ(pages.FindTab(TResultPage::Arrays, QStringLiteral("L")), tab);
  EXPECT_EQ(pages.FindTab(TResultPage::Json, QStringLiteral("L")), -1);
  pages.SetRowCount(TResultPage::Arrays, tab, 3);
  // The column comes before the row: 1, 2 is the "Value" cell of the third row.
  pages.SetCell(TResultPage::Arrays, tab, 1, 2, QStringLiteral("z"));
  // With two headers and three rows, column 2 and row 3 are each one past the end, so neither this
  // write nor the next may leave a trace.
  pages.SetCell(TResultPage::Arrays, tab, 2, 0, QStringLiteral("outside"));
  pages.SetCell(TResultPage::Arrays, tab, 0, 3, QStringLiteral("outside"));
  // A third header widens the rows that already exist. The new cell of row 2 is empty below.
  pages.SetHeaders(TResultPage::Arrays, tab, {"Index", "Value1", "Value2"});
  EXPECT_EQ(pages.ColumnCount(TResultPage::Arrays, tab), 3);
  // Refers to the live tab, so the checks after DeleteRow and SetCaption see the changed content.
  const TResultTab& shown = pages.Tabs(TResultPage::Arrays)[tab];
  EXPECT_EQ(shown.rows[2], QStringList({"", "z", ""}));
  pages.DeleteRow(TResultPage::Arrays, tab, 0);
  EXPECT_EQ(pages.RowCount(TResultPage::Arrays, tab), 2);
  // Deleting row 0 moves the others up, so the row that holds "z" goes from 2 to 1.
  EXPECT_EQ(shown.rows[1], QStringList({"", "z", ""}));
  pages.SetCaption(TResultPage::Arrays, tab, QStringLiteral("L (2 Items)"));
  EXPECT_EQ(shown.caption, "L (2 Items)");
  // Unknown tabs are ignored.
  pages.SetRowCount(TResultPage::Json, 5, 1);
  pages.DeleteRow(TResultPage::Arrays, tab, 9);
  EXPECT_EQ(pages.RowCount(TResultPage::Json, 5), 0);
  EXPECT_EQ(pages.Cell(TResultPage::Arrays, tab, 1, 1), "z");
  // The grid now has three columns and two rows. The cases take the first position past each end
  // and -1, and all of them read as empty text.
  for (auto [column, row] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}})
    EXPECT_EQ(pages.Cell(TResultPage::Arrays, tab, column, row), "") << column << ',' << row;
  EXPECT_EQ(pages.Cell(TResultPage::Json, 5, 0, 0), "");
}

TEST(ResultPages, AQueryTabKeepsItsCurrentRecord) {
  TResultPages pages;
  const int tab = pages.AddTab(TResultPage::Queries, QStringLiteral("Q"), {"a"});
  // A new query tab starts at record 1 although no row has been added yet.
  EXPECT_EQ(pages.CurrentRow(TResultPage::Queries, tab), 1);
  pages.SetCurrentRow(TResultPage::Queries, tab, -1);
  EXPECT_EQ(pages.CurrentRow(TResultPage::Queries, tab), -1);
  // Tab 4 does not exist, so the write is dropped. Reading it gives -1, the same value as a tab
  // that was set to -1.
  pages.SetCurrentRow(TResultPage::Queries, 4, 2);
  EXPECT_EQ(pages.CurrentRow(TResultPage::Queries, 4), -1);
}

TEST(ResultPages, ObserverHearsEveryChangeAndClearAllEmptiesThreePages) {
  TResultPages pages;
  std::vector<std::tuple<TResultPage, int, bool>> heard;
  pages.SetObserver(
      [&](TResultPage page, int tab, bool activate) { heard.emplace_back(page, tab, activate); });
  const int tab = pages.AddTab(TResultPage::Queries, QStringLiteral("Q"), {"id"});
  pages.Activate(TResultPage::Queries, tab);
  pages.ClearAll();
  // AddTab and Activate are heard once each and ClearAll three times, once for each page it
  // empties. The last of these calls carries -1 instead of a tab position.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[1], std::make_tuple(TResultPage::Queries, 0, true));
  EXPECT_EQ(std::get<1>(heard[4]), -1);
  EXPECT_EQ(pages.Count(TResultPage::Queries), 0);
}

// Returns the text it was given with " edited" added, so a test can see whether the caller took
// over the editor's text or kept its own. The validate flag decides what the modal call reports.
class FakeEditor final : public IScriptEditor {
 public:
  void SetScriptText(const QString& value) override { text = value; }
  QString ScriptText() const override { return text + QStringLiteral(" edited"); }
  void SetStyler(TEditorStyler value) override { styler = value; }
  bool ShowModalValidated() override { return validate; }
  QString text;
  TEditorStyler styler = TEditorStyler::Script;
  bool validate = false;
};

TEST(ScriptEditorContract, TheCallerKeepsItsTextUnlessValidated) {
  FakeEditor editor;
  QString script = QStringLiteral("a:=1;");
  EXPECT_FALSE(EditScript(editor, script, TEditorStyler::Sql));
  // The editor would have returned a changed text, but without validation the caller's variable is
  // not written. The styler is set in either case.
  EXPECT_EQ(script, "a:=1;");
  EXPECT_EQ(editor.styler, TEditorStyler::Sql);
  editor.validate = true;
  EXPECT_TRUE(EditScript(editor, script, TEditorStyler::Script));
  EXPECT_EQ(script, "a:=1; edited");
  // With no editor registered, the short form returns false and has nothing to show.
  SetScriptEditor(nullptr);
  EXPECT_FALSE(EditScript(script));
}

}  // namespace
}  // namespace zr::runtime::editor
