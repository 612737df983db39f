// The editor window: caller contract, catalogue panes, snippet panels and the test run's pages.
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QAtomicInt>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSemaphore>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBox>

#include "core/windows/WindowFit.h"
#include "script/runtime/editor/windows/EditorStylers.h"
#include "script/runtime/editor/windows/ExpressionBuilder.h"
#include "script/runtime/editor/windows/ExpressionBuilderStartup.h"
#include "script/runtime/editor/windows/FindReplaceDialog.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "tests/support/WaitUntil.h"

namespace zr::runtime::editor {
namespace {

// Plays the built-ins of a script: what a test run shows on the result pages.
class ScriptedRunner final : public IEditorRunner {
 public:
  QString Run(const TTestRunRequest& request) override {
    ++runs;
    executeEnabled = window->findChild<QPushButton*>("BExecute")->isEnabled();
    lastSession = request.session;
    TResultPages& pages = window->ResultPages();
    const int list = pages.AddTab(TResultPage::Arrays, "LIST", {"Index", "Value"});
    for (int i = 0; i < 130; ++i) {
      pages.SetRowCount(TResultPage::Arrays, list, i + 1);
      pages.SetCell(TResultPage::Arrays, list, 1, i, "v");
    }
    pages.SetCaption(TResultPage::Arrays, list, "LIST (130 Items)");
    const int json = pages.AddTab(TResultPage::Json, "OBJ", {"Index", "Item", "Value"});
    pages.SetRowCount(TResultPage::Json, json, 0);
    pages.SetCaption(TResultPage::Json, json, "OBJ (0 Items)");
    pages.Activate(TResultPage::Json, json);
    return QStringLiteral("done");
  }
  TIExpressionBuilder* window = nullptr;
  int runs = 0;
  bool executeEnabled = true;
  interp::TTerminalUserSession lastSession;
};

// Holds every preparation of a styler's words until the test opens it.
struct PreparationGate {
  QSemaphore open;
  QAtomicInt held = 0;   // preparations that reached the gate
  QAtomicInt alive = 0;  // stylers not deleted
};

// The JavaScript styler, whose words' preparation waits at the gate: QScintilla's worker thread
// asks its styler for the word separators before it reads a word.
class HeldJavaScriptStyler final : public QsciLexerJavaScript {
 public:
  explicit HeldJavaScriptStyler(std::shared_ptr<PreparationGate> gate) : gate_(std::move(gate)) {
    gate_->alive.ref();
  }
  ~HeldJavaScriptStyler() override { gate_->alive.deref(); }
  QStringList autoCompletionWordSeparators() const override {
    if (QThread::currentThread() != qApp->thread()) {
      gate_->held.ref();
      gate_->open.acquire();
      gate_->open.release();
    }
    return QsciLexerJavaScript::autoCompletionWordSeparators();
  }

 private:
  std::shared_ptr<PreparationGate> gate_;
};

class ExpressionBuilderTest : public ::testing::Test {
 protected:
  void Make(SnippetFetch fetch = {},
            std::function<std::unique_ptr<QsciLexer>(TEditorStyler)> makeStyler = MakeStockStyler) {
    auto runner = std::make_unique<ScriptedRunner>();
    runner_ = runner.get();
    TExpressionBuilderDeps deps;
    deps.runner = std::move(runner);
    deps.fetchSnippets = std::move(fetch);
    deps.makeStyler = std::move(makeStyler);
    deps.catalogueFolder = dir_.path();
    window_ = std::make_unique<TIExpressionBuilder>(std::move(deps));
    runner_->window = window_.get();
  }
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  // Shows the window modally and runs `action` inside its loop.
  bool ShowAnd(std::function<void()> action) {
    QTimer::singleShot(0, window_.get(), std::move(action));
    return window_->ShowModalValidated();
  }

  QTemporaryDir dir_;
  std::unique_ptr<TIExpressionBuilder> window_;
  ScriptedRunner* runner_ = nullptr;
};

TEST_F(ExpressionBuilderTest, CloseLeavesItUnvalidatedAndCtrlSValidates) {
  Make();
  window_->SetScriptText(QStringLiteral("a:=1;"));
  EXPECT_FALSE(ShowAnd([this] {
    window_->CodeMemo()->append(QStringLiteral("b:=2;"));
    Button("BClose")->click();
  }));
  EXPECT_TRUE(
      ShowAnd([this] { QTest::keyClick(window_->CodeMemo(), Qt::Key_S, Qt::ControlModifier); }));
  EXPECT_EQ(window_->ScriptText(), "a:=1;b:=2;");
}

TEST_F(ExpressionBuilderTest, ACallersStylerLastsUntilTheWindowCloses) {
  Make();
  window_->SetStyler(TEditorStyler::Sql);
  EXPECT_NE(window_->CodeMemo()->lexer(), window_->ScriptStyler());
  ShowAnd([this] { Button("BClose")->click(); });
  EXPECT_EQ(window_->CodeMemo()->lexer(), window_->ScriptStyler());
}

// QScintilla stops a preparation of words that still runs by waiting half a second for its thread,
// then kills it and aborts the program. A slow preparation (a loaded machine) met that when a
// caller switched stylers twice quickly or the window went; under libfaketime every stop did, as
// its own fix of monotonic waits (tests/support/at-clock turns it off) ended that wait at once. A
// styler whose words are being prepared goes once they are, and the window waits for none.
TEST_F(ExpressionBuilderTest, AStylerSwitchedWhileItsWordsArePreparedGoesOnceTheyAre) {
  auto gate = std::make_shared<PreparationGate>();
  Make({}, [gate](TEditorStyler styler) -> std::unique_ptr<QsciLexer> {
    if (styler == TEditorStyler::JavaScript) return std::make_unique<HeldJavaScriptStyler>(gate);
    return MakeStockStyler(styler);
  });
  window_->SetStyler(TEditorStyler::JavaScript);
  ASSERT_TRUE(test::WaitUntil([&] { return gate->held.loadAcquire() == 1; }));
  window_->SetStyler(TEditorStyler::JavaScript);
  window_->SetStyler(TEditorStyler::Sql);
  EXPECT_FALSE(ShowAnd([this] { Button("BClose")->click(); }));
  window_->SetStyler(TEditorStyler::JavaScript);
  window_.reset();
  EXPECT_EQ(gate->alive.loadAcquire(), 3) << "a styler went while its words were prepared";
  gate->open.release();
  EXPECT_TRUE(test::WaitUntil([&] { return gate->alive.loadAcquire() == 0; }));
}

// The program's font is sized in pixels; the line numbers still get a
// readable size and a margin wide enough for five digits, with every styler.
TEST_F(ExpressionBuilderTest, LineNumbersAreReadableWithEveryStyler) {
  const QFont programFont = QApplication::font();
  QFont pixelFont(QStringLiteral("DejaVu Sans"));
  pixelFont.setPixelSize(13);
  QApplication::setFont(pixelFont);
  Make();
  QsciScintilla* memo = window_->CodeMemo();
  const auto numberPoints = [memo] {
    return memo->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE,
                               QsciScintillaBase::STYLE_LINENUMBER);
  };
  for (TEditorStyler styler : {TEditorStyler::Script, TEditorStyler::JavaScript,
                               TEditorStyler::Basic, TEditorStyler::Sql}) {
    window_->SetStyler(styler);
    EXPECT_GE(numberPoints(), 8) << int(styler);
    // Room for five digits of that size (a digit is over 0.6 em wide).
    EXPECT_GE(memo->marginWidth(0), 5 * 0.6 * numberPoints()) << int(styler);
  }
  ShowAnd([this] { Button("BClose")->click(); });
  EXPECT_GE(numberPoints(), 8) << "back to the script styler";
  QApplication::setFont(programFont);
}

TEST_F(ExpressionBuilderTest, SearchAndInsertionFromTheCatalogue) {
  Make();
  window_->SearchCatalogue(QStringLiteral("date"));
  auto* found = window_->findChild<QListWidget*>("ListBoxFunctionsTemp");
  ASSERT_GT(found->count(), 3);
  EXPECT_EQ(found->item(0)->text(), "NowDate");
  EXPECT_EQ(window_->findChild<QTabWidget*>("PageControlFunctions")->currentIndex(), 1);
  found->setCurrentRow(0);
  emit found->itemDoubleClicked(found->item(0));
  EXPECT_EQ(window_->ScriptText(), "NowDate;");
  // The caret stays where the insertion began.
  auto* all = window_->findChild<QListWidget*>("ListBoxFunctions");
  all->setCurrentItem(all->findItems("IF", Qt::MatchExactly).front());
  emit all->itemDoubleClicked(all->currentItem());
  EXPECT_TRUE(window_->ScriptText().startsWith("IF (1=1) THEN\r\n  (\r\n\r\n  );\r\nNowDate;"));
  window_->SearchCatalogue(QString());
  EXPECT_EQ(window_->findChild<QTabWidget*>("PageControlFunctions")->currentIndex(), 0);
}

TEST_F(ExpressionBuilderTest, TestRunFillsThePagesAndLocksExecute) {
  Make();
  window_->SetScriptText(QStringLiteral(" "));
  window_->Execute();
  EXPECT_EQ(runner_->runs, 0);
  window_->SetScriptText(QStringLiteral("  "));
  window_->Execute();
  ASSERT_EQ(runner_->runs, 1);
  EXPECT_FALSE(runner_->executeEnabled);
  EXPECT_TRUE(Button("BExecute")->isEnabled());
  EXPECT_TRUE(window_->ExecutionID().startsWith("ExeID-Builder"));
  EXPECT_EQ(runner_->lastSession.IsSimulationSession, 1);
  auto* arrays = window_->findChild<QTabWidget*>("PageControlArrays");
  ASSERT_EQ(arrays->count(), 1);
  EXPECT_EQ(arrays->tabText(0), "LIST (130 Items)");
  EXPECT_EQ(qobject_cast<QTableWidget*>(arrays->widget(0))->rowCount(), 130);
  auto* json = window_->findChild<QTabWidget*>("PageControlJSON");
  ASSERT_EQ(json->count(), 1);
  EXPECT_EQ(json->tabText(0), "OBJ (0 Items)");
  EXPECT_EQ(window_->findChild<QPlainTextEdit*>("MemoExpressionResult")->toPlainText(), "done");
  Button("BVider")->click();
  EXPECT_EQ(arrays->count(), 0);
  EXPECT_EQ(json->count(), 0);
  EXPECT_TRUE(window_->ScriptText().isEmpty());
}

TEST_F(ExpressionBuilderTest, SnippetReplyGivesPanelsAndRewritesTheFiles) {
  Make([] {
    TSnippetReply reply;
    reply.snippets = {{"Hello", "a:=1;"}, {"Loop", "FOR i:=0 TO 2 DO ();"}};
    reply.published.Names = {"MyFn"};
    reply.published.Parameters = {"A : String"};
    return std::optional<TSnippetReply>(reply);
  });
  ShowAnd([this] {
    test::WaitUntil([this] { return window_->SnippetsLoaded(); });
    Button("BClose")->click();
  });
  ASSERT_TRUE(window_->SnippetsLoaded());
  EXPECT_EQ(window_->SnippetPanelCount(), 2);
  auto* demos = window_->findChild<QToolBox*>("CategoryPanelGroupDemos");
  ASSERT_EQ(demos->count(), 2);
  EXPECT_EQ(demos->itemText(1), "Loop");
  EXPECT_TRUE(QFile::exists(dir_.filePath("RegisteredNames.zr")));
  auto* published = window_->findChild<QListWidget*>("ListBoxFunctionsPublished");
  ASSERT_EQ(published->count(), 1);
  published->setCurrentRow(0);
  emit published->itemDoubleClicked(published->item(0));
  EXPECT_EQ(window_->ScriptText(), "MyFn(A : String);");
  EXPECT_EQ(window_->ScriptStyler()->WordStyle("myfn"), TScriptLexer::Registered);
}

TEST_F(ExpressionBuilderTest, NoFilesAndNoConnectionShowNothing) {
  Make([] { return std::optional<TSnippetReply>(); });
  ShowAnd([this] {
    QTest::qWait(50);
    Button("BClose")->click();
  });
  EXPECT_FALSE(window_->SnippetsLoaded());
  EXPECT_EQ(window_->SnippetPanelCount(), 0);
  EXPECT_EQ(window_->findChild<QListWidget*>("ListBoxFunctionsPublished")->count(), 0);
}

// No panel or box scrolling `control` hides any of it.
bool ShownWhole(const QWidget& control) {
  QRect shown = control.rect();
  for (const QWidget* w = &control; w->parentWidget(); w = w->parentWidget()) {
    shown.translate(w->pos());
    if (!w->parentWidget()->rect().contains(shown)) return false;
  }
  return true;
}

// On the screens the window shots try, the window fits and both rows of
// operator buttons show whole beside the catalogue, nothing scrolled.
TEST_F(ExpressionBuilderTest, BothOperatorRowsShowWholeOnEveryScreen) {
  for (const QSize screen : {QSize(1280, 720), QSize(1366, 768), QSize(1280, 800)}) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    Make();
    window_->show();
    core::windows::FitToArea(window_.get(), QRect(QPoint(), screen));
    QApplication::processEvents();
    EXPECT_LE(window_->height(), screen.height());
    const auto* operators = window_->findChild<QGridLayout*>("OperatorGrid");
    ASSERT_TRUE(operators && operators->rowCount() == 2);
    for (int i = 0; i < operators->count(); ++i) {
      const QWidget* button = operators->itemAt(i)->widget();
      EXPECT_TRUE(ShownWhole(*button)) << button->objectName().toStdString();
    }
    window_.reset();
  }
}

TEST(FindReplaceDialog, ReplaceAllStopsWhenTheReplacementHoldsTheText) {
  QsciScintilla memo;
  memo.setText(QStringLiteral("a:=1; A:=2; a:=3;"));
  TFindReplaceDialog dialog(&memo, true);
  dialog.SetFindText(QStringLiteral("a:="));
  dialog.findChildren<QLineEdit*>().at(1)->setText(QStringLiteral("aa:="));
  EXPECT_EQ(dialog.ReplaceAll(), 3);
  EXPECT_EQ(memo.text(), "aa:=1; aa:=2; aa:=3;");
  EXPECT_TRUE(dialog.FindNext());
  EXPECT_EQ(memo.selectedText(), "a:=");
}

TEST(ScriptLexer, WordGroupsIgnoreLetterCase) {
  TScriptLexer lexer;
  lexer.SetKeywords(TScriptLexer::Builtin, {"NowDate"});
  lexer.SetKeywords(TScriptLexer::Variable, {"USER_Name"});
  EXPECT_EQ(lexer.WordStyle("NOWDATE"), TScriptLexer::Builtin);
  EXPECT_EQ(lexer.WordStyle("user_name"), TScriptLexer::Variable);
  EXPECT_EQ(lexer.WordStyle("other"), TScriptLexer::Default);
}

class NoStartupContext final : public core::startup::IStartupContext {
 public:
  QObject* Window(core::startup::TWindowId) const override { return nullptr; }
  bool ApplicationActive() const override { return false; }
};

int ExpressionBuilderWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    count += qobject_cast<TIExpressionBuilder*>(widget) != nullptr;
  return count;
}

// The start-up's editor builds its window at the first call, once, and ends with it.
TEST(ExpressionBuilderStartup, TheWindowIsBuiltAtTheEditorsFirstUse) {
  core::startup::StartupWindows windows;
  RegisterExpressionBuilder(windows);
  NoStartupContext context;
  std::unique_ptr<QObject> made =
      windows.Create(core::startup::TWindowId::IExpressionBuilder, context);
  IScriptEditor* editor = ScriptEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(ExpressionBuilderWindows(), 0);

  editor->SetScriptText(QStringLiteral("a:=1;"));
  EXPECT_EQ(editor->ScriptText(), QStringLiteral("a:=1;"));
  editor->SetHeader(QStringLiteral("Header"));
  EXPECT_EQ(ExpressionBuilderWindows(), 1);

  made.reset();
  EXPECT_EQ(ScriptEditor(), nullptr);
  EXPECT_EQ(ExpressionBuilderWindows(), 0);
}

}  // namespace
}  // namespace zr::runtime::editor
