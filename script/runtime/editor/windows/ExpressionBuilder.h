// The script editor window ("Expression Builder"): code memo, side panels, test run and catalogue.
#pragma once

#include <Qsci/qscilexer.h>

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "script/runtime/editor/EditorCatalogue.h"
#include "script/runtime/editor/EditorVariables.h"
#include "script/runtime/editor/PublishedFunctions.h"
#include "script/runtime/editor/ResultPages.h"
#include "script/runtime/editor/ResultPagesLink.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "script/runtime/editor/SnippetRefresh.h"
#include "script/runtime/editor/TestRun.h"
#include "script/runtime/editor/windows/EditorStylers.h"

class QListWidget;
class QTableWidget;
class QsciScintilla;

namespace Ui {
class TIExpressionBuilder;
}

namespace zr::runtime::editor {

class TFindReplaceDialog;
class TResultPagesView;
class TScriptLexer;
class TTextMonitor;
class TListMonitor;

// What the window needs from the process; tests give their own.
struct TExpressionBuilderDeps {
  std::unique_ptr<IEditorRunner> runner;
  SnippetFetch fetchSnippets;  // null: no refresh from the platform
  QString catalogueFolder;
  TTestRunIdentity identity;
  // The stock styler of a caller's choice.
  std::function<std::unique_ptr<QsciLexer>(TEditorStyler)> makeStyler = MakeStockStyler;
};

class TIExpressionBuilder final : public QDialog, public IScriptEditor {
  Q_OBJECT

 public:
  explicit TIExpressionBuilder(TExpressionBuilderDeps deps, QWidget* parent = nullptr);
  ~TIExpressionBuilder() override;

  // The caller contract.
  void SetScriptText(const QString& text) override;
  QString ScriptText() const override;
  void SetStyler(TEditorStyler styler) override;
  void SetHeader(const QString& text) override;
  bool ShowModalValidated() override;

  bool Validated() const { return validated_; }
  const QString& ExecutionID() const { return executionID_; }
  TResultPages& ResultPages() { return pages_; }
  // Shows the result pages' changes now (they are otherwise shown when the event loop runs).
  void FlushResultPages();
  const TVariableValues& Variables() const { return values_; }
  const TPublishedFunctions& Published() const { return published_; }
  int SnippetPanelCount() const { return int(snippetMemos_.size()); }
  bool SnippetsLoaded() const { return snippetsLoaded_; }
  QsciScintilla* CodeMemo() const;
  TScriptLexer* ScriptStyler() const { return lexer_; }

  // The handlers, reachable for tests and callers.
  void Execute();
  void Vider();
  void SearchCatalogue(const QString& text);
  void InsertAtCaret(const QString& text);
  void InsertBuiltinAt(int allIndex);
  void LoadCodesSnipped();
  // Opens the side panel with that caption.
  void OpenPanel(const QString& caption);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollCatalogue();
  void BuildVariablePanels();
  void BuildCatalogue();
  void ConnectButtons();
  void ConnectCatalogue();
  void ShowBuiltinHints(QListWidget* list);
  void InsertSelectedBuiltin(QListWidget* list);
  int SelectedBuiltinIndex(QListWidget* list) const;
  void ShowPublishedHints();
  void InsertSelectedPublished();
  void RefreshCompletion();
  void ApplySnippetReply(TSnippetReply reply);
  void ShowPublishedList();
  void OpenFindDialog(bool replace);
  void SetUpMemo();
  void ShowLineMessage(QListWidget* list);

  std::unique_ptr<Ui::TIExpressionBuilder> ui_;
  TExpressionBuilderDeps deps_;
  TEditorCatalogue catalogue_;
  TVariableValues values_;
  TResultPages pages_;
  TPublishedFunctions published_;
  std::vector<int> searchPositions_;  // ListBoxFunctionsIDsTemp
  std::vector<QWidget*> snippetPanels_;
  std::vector<QsciScintilla*> snippetMemos_;
  TScriptLexer* lexer_ = nullptr;
  std::unique_ptr<QsciLexer> stockLexer_;  // a caller's styler until the window closes
  std::unique_ptr<TResultPagesView> pagesView_;
  std::unique_ptr<TResultPagesLink> pagesLink_;
  std::unique_ptr<TListMonitor> expressionMonitor_, variableMonitor_, errorMonitor_;
  std::unique_ptr<TTextMonitor> logMonitor_;
  QPointer<TFindReplaceDialog> findDialog_;
  QString executionID_;
  bool validated_ = false;
  bool snippetsLoaded_ = false;  // the prototype panel's tag
  bool refreshRunning_ = false;
};

}  // namespace zr::runtime::editor
