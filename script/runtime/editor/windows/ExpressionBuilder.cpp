// The script editor window: layout, caller contract, editing buttons, variable lists and test run.
#include "script/runtime/editor/windows/ExpressionBuilder.h"

#include <Qsci/qsciscintilla.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QToolBox>
#include <utility>

#include "core/windows/DialogChrome.h"
#include "core/windows/ScrollingBody.h"
#include "core/windows/logic/DialogProvider.h"
#include "script/interpreter/Compiler.h"
#include "script/runtime/editor/windows/EditorStylers.h"
#include "script/runtime/editor/windows/FindReplaceDialog.h"
#include "script/runtime/editor/windows/LineNumbers.h"
#include "script/runtime/editor/windows/MonitorViews.h"
#include "script/runtime/editor/windows/ResultPagesView.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "script/runtime/editor/windows/StylerWords.h"
#include "ui_ExpressionBuilder.h"

namespace zr::runtime::editor {
namespace {

// Runs the script editor window, from the caller's text to the validated script. A caller sets
// text and styler, then ShowModalValidated blocks until the window closes and reports validated_,
// which showEvent resets and the insert button sets. Execute sends the memo's text and the values
// typed in the variable grids through ExecuteTestRun, whose output reaches the monitors, the
// result box and the result pages. The memo shows either the window's own lexer_ or a borrowed
// stockLexer_, and is always switched away from a lexer before that lexer is released.
const QString kWidestLineNumber = QStringLiteral("00000");

// Empty text opens no box, so a double click on an empty result does nothing.
void ShowText(const QString& text) {
  if (text.isEmpty()) return;
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Expression Builder"), 0, 0,
                                               -1);
}

}  // namespace

// The order matters: the memo takes its keywords from catalogue_, and ScrollCatalogue measures the
// tool box, so it follows the calls that add pages to it. The monitors wrap widgets that setupUi
// creates.
TIExpressionBuilder::TIExpressionBuilder(TExpressionBuilderDeps deps, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TIExpressionBuilder>()),
      deps_(std::move(deps)),
      catalogue_(TEditorCatalogue::FromInterpreter()) {
  ui_->setupUi(this);
  ui_->PanelHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  core::windows::PrepareDialogWindow(this);
  SetUpMemo();
  BuildVariablePanels();
  BuildCatalogue();
  ScrollCatalogue();
  pagesView_ = std::make_unique<TResultPagesView>(pages_, ui_->PageControlSQL,
                                                  ui_->PageControlArrays, ui_->PageControlJSON);
  // The lambda reads executionID_ when it is called, so built-ins see the ID of the run in
  // progress, not the one at construction.
  pagesLink_ = LinkResultPages(pages_, [this] { return executionID_; });
  expressionMonitor_ = std::make_unique<TListMonitor>(ui_->ListBoxExpression);
  variableMonitor_ = std::make_unique<TListMonitor>(ui_->CheckListBoxVariables);
  errorMonitor_ = std::make_unique<TListMonitor>(ui_->CheckListBoxConstruction);
  logMonitor_ = std::make_unique<TTextMonitor>(ui_->MemoLogs);
  ConnectButtons();
  ConnectCatalogue();
  if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
}

TIExpressionBuilder::~TIExpressionBuilder() {
  // The stylers' words may still be prepared: each goes when its preparation ends.
  ui_->MemoExpression->setLexer(nullptr);
  ReleaseStyler(std::move(stockLexer_));
  // lexer_ is a child of the memo. Without cutting that tie, the memo would delete it as well as
  // ReleaseStyler.
  lexer_->setParent(nullptr);
  ReleaseStyler(std::unique_ptr<QsciLexer>(lexer_));
}

QsciScintilla* TIExpressionBuilder::CodeMemo() const {
  return ui_->MemoExpression;
}

void TIExpressionBuilder::SetUpMemo() {
  QsciScintilla* memo = ui_->MemoExpression;
  lexer_ = new TScriptLexer(memo);
  lexer_->SetKeywords(TScriptLexer::Variable, VariableNames());
  lexer_->SetKeywords(TScriptLexer::Builtin, catalogue_.names);
  lexer_->SetKeywords(TScriptLexer::JavaScript, catalogue_.jsNames);
  new TStylerWords(lexer_);
  memo->setLexer(lexer_);
  memo->setUtf8(true);
  ShowLineNumbers(*memo, kWidestLineNumber);
  memo->setAutoCompletionSource(QsciScintilla::AcsAPIs);
  // The completion list opens from the second typed character on.
  memo->setAutoCompletionThreshold(2);
  memo->setAutoCompletionCaseSensitivity(false);
  memo->setBraceMatching(QsciScintilla::SloppyBraceMatch);
  memo->clear();
}

// The catalogue's page buttons alone are taller than a laptop's screen: its
// column scrolls on its own, so the body never has to and the operator rows
// beside it stay in sight. The open page keeps room for its lists, and comes
// into view when it opens.
void TIExpressionBuilder::ScrollCatalogue() {
  constexpr int kPageRoom = 240;
  QToolBox* catalogue = ui_->CategoryPanelGroupCompiler;
  // The minimum height is what the page buttons need plus 240 pixels for the open page: a hint of
  // 600 gives 840. The scroll area then scrolls instead of squeezing the page.
  catalogue->setMinimumHeight(catalogue->minimumSizeHint().height() + kPageRoom);
  QScrollArea* column = core::windows::ScrollBody(catalogue);
  column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal bar switched off, anything wider than the column would be out of reach, so
  // the vertical bar's width is added to the tool box's.
  column->setMinimumWidth(catalogue->minimumWidth() +
                          column->verticalScrollBar()->sizeHint().width());
  connect(catalogue, &QToolBox::currentChanged, column, [column, catalogue] {
    if (QWidget* page = catalogue->currentWidget()) column->ensureWidgetVisible(page, 0, 0);
  });
}

void TIExpressionBuilder::BuildVariablePanels() {
  int at = 1;  // after "Compiler"
  for (TVariablePanel panel : PanelDisplayOrder()) {
    // `rows` maps a grid row to its index in VariableRows() and values_: with rows {4, 7}, grid
    // row 1 shows and edits variable 7. Every access to values_ has to go through it.
    const std::vector<int> rows = PanelRows(panel);
    auto* grid = new QTableWidget(int(rows.size()), 2);
    grid->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 200);
    for (int r = 0; r < int(rows.size()); ++r) {
      auto* name = new QTableWidgetItem(QString::fromLatin1(VariableRows()[rows[r]].name));
      // Only the value column can be edited; the names are what a double click inserts into the
      // script.
      name->setFlags(name->flags() & ~Qt::ItemIsEditable);
      grid->setItem(r, 0, name);
      grid->setItem(r, 1, new QTableWidgetItem(values_.Value(rows[r])));
    }
    // Connected after the grid is filled, so the initial items do not write back into values_.
    // `rows` is captured by copy because the local vector ends with this pass of the loop.
    connect(grid, &QTableWidget::cellChanged, this, [this, grid, rows](int r, int c) {
      if (c == 1 && r < int(rows.size())) values_.SetValue(rows[r], grid->item(r, 1)->text());
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int r, int c) {
      if (c != 0 || !grid->item(r, 0) || grid->item(r, 0)->text().isEmpty()) return;
      // The leading blank keeps the name apart from the word before the caret.
      InsertAtCaret(u' ' + grid->item(r, 0)->text());
    });
    ui_->CategoryPanelGroupCompiler->insertItem(at++, grid, PanelCaption(panel));
  }
}

void TIExpressionBuilder::ConnectButtons() {
  // Every push button inside this group box counts as an operator key and types its own caption,
  // so a button added there for another purpose would also insert text.
  const QList<QPushButton*> operators = ui_->GroupBoxEasyType->findChildren<QPushButton*>();
  for (QPushButton* button : operators) {
    connect(button, &QPushButton::clicked, this, [this, button] {
      const QString caption = button->text();
      // The multiply key shows "x", but the script needs "*".
      InsertAtCaret(caption == u"x" ? QStringLiteral("*") : caption);
      ui_->MemoExpression->setFocus();
    });
  }
  connect(ui_->Image1, &QToolButton::clicked, this, [this] {
    ui_->CategoryPanelGroupCompiler->setVisible(!ui_->CategoryPanelGroupCompiler->isVisible());
  });
  connect(ui_->BInsert, &QPushButton::clicked, this, [this] {
    // Set before close(), because closing ends exec() and ShowModalValidated then reads the flag.
    // The dialog's own result code cannot serve: close() rejects the dialog for both buttons.
    validated_ = true;
    close();
  });
  connect(ui_->BClose, &QPushButton::clicked, this, &QDialog::close);
  connect(ui_->BExecute, &QPushButton::clicked, this, &TIExpressionBuilder::Execute);
  connect(ui_->BVider, &QPushButton::clicked, this, &TIExpressionBuilder::Vider);
  connect(ui_->BSearch, &QPushButton::clicked, this, [this] { OpenFindDialog(false); });
  connect(ui_->BReplace, &QPushButton::clicked, this, [this] { OpenFindDialog(true); });
  connect(ui_->BClearLogs, &QPushButton::clicked, ui_->MemoLogs, &QPlainTextEdit::clear);
  connect(ui_->BClearResult, &QPushButton::clicked, ui_->MemoExpressionResult,
          &QPlainTextEdit::clear);
  for (QListWidget* list :
       {ui_->ListBoxExpression, ui_->CheckListBoxVariables, ui_->CheckListBoxConstruction}) {
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { ShowLineMessage(list); });
  }
  auto* find = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
  connect(find, &QShortcut::activated, this, [this] { OpenFindDialog(false); });
  auto* replace = new QShortcut(QKeySequence(QStringLiteral("Ctrl+R")), this);
  connect(replace, &QShortcut::activated, this, [this] { OpenFindDialog(true); });
  auto* insert = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);
  // Goes through the button, so the shortcut and the click share one path.
  connect(insert, &QShortcut::activated, ui_->BInsert, &QPushButton::click);
}

void TIExpressionBuilder::ShowLineMessage(QListWidget* list) {
  // A double click can find no current item; there is then no line to show.
  if (list->count() == 0 || !list->currentItem()) return;
  ShowText(list->currentItem()->text());
}

void TIExpressionBuilder::SetScriptText(const QString& text) {
  ui_->MemoExpression->setText(text);
}

QString TIExpressionBuilder::ScriptText() const {
  return ui_->MemoExpression->text();
}

void TIExpressionBuilder::SetStyler(TEditorStyler styler) {
  // The memo leaves the old styler before it goes.
  std::unique_ptr<QsciLexer> next = deps_.makeStyler(styler);
  // Script gives no stock lexer and falls back to lexer_. Basic gives none either, but the next
  // line turns that into null, which leaves plain text. For Sql, `next` itself is shown.
  QsciLexer* shown = next ? next.get() : lexer_;
  ui_->MemoExpression->setLexer(styler == TEditorStyler::Basic ? nullptr : shown);
  ShowLineNumbers(*ui_->MemoExpression, kWidestLineNumber);
  // The exchange stores the new styler and hands the former one to ReleaseStyler in one step. It
  // stays below setLexer, since until then the memo still uses the former one.
  ReleaseStyler(std::exchange(stockLexer_, std::move(next)));
  // Of the stock stylers only JavaScript gets the catalogue's names as words.
  if (styler == TEditorStyler::JavaScript && stockLexer_)
    (new TStylerWords(stockLexer_.get()))->Prepare(catalogue_.jsNames);
}

void TIExpressionBuilder::SetHeader(const QString& text) {
  ui_->PanelHeader->setText(text);
}

// The result of exec() is ignored on purpose: Esc, the close button and the window frame leave
// validated_ false, and only BInsert makes it true.
bool TIExpressionBuilder::ShowModalValidated() {
  exec();
  return validated_;
}

// Runs inside exec(), before the user can click, so a validation from an earlier showing does not
// carry over. The script and styler set by the caller beforehand are left alone, while the
// previous test result is cleared. Snippets are requested on each showing until snippetsLoaded_ is
// set.
void TIExpressionBuilder::showEvent(QShowEvent* event) {
  validated_ = false;
  ui_->MemoExpressionResult->clear();
  OpenPanel(QStringLiteral("Terminal Functions"));
  RefreshCompletion();
  if (!snippetsLoaded_) LoadCodesSnipped();
  QDialog::showEvent(event);
}

// QDialog passes through here however the window is closed, which makes it the one place to return
// to the script styler. The memo gets lexer_ back before the stock styler is released, and the
// next caller who sets no styler starts with the script one.
void TIExpressionBuilder::done(int result) {
  ui_->MemoExpression->setLexer(lexer_);
  ShowLineNumbers(*ui_->MemoExpression, kWidestLineNumber);
  ReleaseStyler(std::move(stockLexer_));
  QDialog::done(result);
}

void TIExpressionBuilder::keyPressEvent(QKeyEvent* event) {
  // The memo lets these through when its window's shortcuts did not take them.
  if (event->modifiers() == Qt::ControlModifier) {
    switch (event->key()) {
      case Qt::Key_F:
        return OpenFindDialog(false);
      case Qt::Key_R:
        return OpenFindDialog(true);
      case Qt::Key_S:
        return ui_->BInsert->click();
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

bool TIExpressionBuilder::eventFilter(QObject* watched, QEvent* event) {
  // Mouse events of a text edit arrive at its viewport, not at the widget itself. Returning true
  // consumes the double click, so it opens the message without also selecting a word.
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched == ui_->MemoExpressionResult->viewport()) {
    ShowText(ui_->MemoExpressionResult->toPlainText());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// An unknown caption leaves the open page as it is; if two pages share a caption, the later one
// ends up open.
void TIExpressionBuilder::OpenPanel(const QString& caption) {
  QToolBox* group = ui_->CategoryPanelGroupCompiler;
  for (int i = 0; i < group->count(); ++i) {
    if (group->itemText(i) == caption) group->setCurrentIndex(i);
  }
}

// Keeps one find window at a time: an open one is closed first, even when it is already in the
// wanted mode. A selection in the memo becomes the text to find.
void TIExpressionBuilder::OpenFindDialog(bool replace) {
  if (findDialog_) findDialog_->close();
  findDialog_ = new TFindReplaceDialog(ui_->MemoExpression, replace, this);
  findDialog_->setAttribute(Qt::WA_DeleteOnClose);
  if (ui_->MemoExpression->hasSelectedText()) {
    findDialog_->SetFindText(ui_->MemoExpression->selectedText());
  }
  findDialog_->show();
}

void TIExpressionBuilder::InsertAtCaret(const QString& text) {
  // QScintilla inserts at the caret and leaves the caret where the insertion began.
  ui_->MemoExpression->insert(text);
}

void TIExpressionBuilder::Execute() {
  // An editor without a runner still edits; its execute button simply does nothing.
  if (!deps_.runner) return;
  // Disabled for the length of the run, so a second click cannot start another one if the runner
  // processes events. ExecuteTestRun catches what the runner throws, so such a failure still
  // reaches the line that enables the button again.
  ui_->BExecute->setEnabled(false);
  const TTestRunViews views{expressionMonitor_.get(), variableMonitor_.get(), errorMonitor_.get(),
                            logMonitor_.get()};
  const std::optional<QString> result =
      ExecuteTestRun(ScriptText(), values_, deps_.identity, interp::TickCount(), pages_,
                     *deps_.runner, views, executionID_);
  // No value means the code was blank and the old result stays; an empty string, as after a
  // runner's exception, clears the box.
  if (result) ui_->MemoExpressionResult->setPlainText(*result);
  FlushResultPages();
  ui_->BExecute->setEnabled(true);
}

void TIExpressionBuilder::FlushResultPages() {
  pagesView_->Flush();
}

// Empties the script, its result and the result pages. The values in the variable grids, the
// monitor lists and the logs are kept.
void TIExpressionBuilder::Vider() {
  ui_->MemoExpression->clear();
  ui_->MemoExpressionResult->clear();
  pages_.ClearAll();
}

}  // namespace zr::runtime::editor
