// The editor's catalogue panes, search, insertion, completion and snippet panels.
#include <Qsci/qsciscintilla.h>

#include "script/runtime/editor/windows/ExpressionBuilder.h"
#include "script/runtime/editor/windows/LineNumbers.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "script/runtime/editor/windows/StylerWords.h"
#include "ui_ExpressionBuilder.h"

namespace zr::runtime::editor {
namespace {

// The built-in, JavaScript and published panes share this, each passing its own three memos.
// setPlainText replaces the old content, so no hint of the previous pick stays behind.
void ShowHints(const TFunctionHints& hints, QPlainTextEdit* params, QPlainTextEdit* result,
               QPlainTextEdit* desc) {
  params->setPlainText(hints.params);
  result->setPlainText(hints.result);
  desc->setPlainText(hints.desc);
}

}  // namespace

// Page 0 of the page control holds the full list and page 1 the search matches. The tab bar is
// hidden because SearchCatalogue picks the page from the search text.
void TIExpressionBuilder::BuildCatalogue() {
  ui_->PageControlFunctions->setCurrentIndex(0);
  ui_->PageControlFunctions->tabBar()->hide();
  ui_->ListBoxFunctions->addItems(catalogue_.names);
  ui_->ListBoxFunctionsJs->addItems(catalogue_.jsNames);
  // The prototype panel only carries the snippet panels' settings; it is never shown.
  QToolBox* demos = ui_->CategoryPanelGroupDemos;
  // removeItem takes the panel out of the tool box without deleting it, so it still has to be
  // hidden.
  demos->removeItem(demos->indexOf(ui_->CategoryPanelProto));
  ui_->CategoryPanelProto->hide();
}

// A click fills the hint memos and a double click inserts a call at the caret. The full list and
// the match list share their handlers, so the list itself is passed along for SelectedBuiltinIndex
// to tell them apart.
void TIExpressionBuilder::ConnectCatalogue() {
  for (QListWidget* list : {ui_->ListBoxFunctions, ui_->ListBoxFunctionsTemp}) {
    connect(list, &QListWidget::itemClicked, this, [this, list] { ShowBuiltinHints(list); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, list] { InsertSelectedBuiltin(list); });
  }
  connect(ui_->ListBoxFunctionsJs, &QListWidget::itemClicked, this, [this] {
    const int index = catalogue_.JsIndexOf(ui_->ListBoxFunctionsJs->currentItem()->text());
    ShowHints(catalogue_.JsHints(index), ui_->MemoFunctionParamsJs, ui_->MemoFunctionResultJs,
              ui_->MemoFunctionDescJs);
  });
  connect(ui_->ListBoxFunctionsJs, &QListWidget::itemDoubleClicked, this, [this] {
    InsertAtCaret(catalogue_.JsInsertion(
        catalogue_.JsIndexOf(ui_->ListBoxFunctionsJs->currentItem()->text())));
  });
  connect(ui_->ListBoxFunctionsPublished, &QListWidget::itemClicked, this,
          &TIExpressionBuilder::ShowPublishedHints);
  connect(ui_->ListBoxFunctionsPublished, &QListWidget::itemDoubleClicked, this,
          &TIExpressionBuilder::InsertSelectedPublished);
  connect(ui_->EditNAtiveFunctionSearch, &QLineEdit::textChanged, this,
          &TIExpressionBuilder::SearchCatalogue);
}

// Gives the catalogue index of the list's current row, or -1 without one. A row of the match list
// goes through searchPositions_ first: with positions {3, 8}, row 1 there means row 8 of the full
// list, whose text is then looked up in the catalogue.
int TIExpressionBuilder::SelectedBuiltinIndex(QListWidget* list) const {
  const int row = list->currentRow();
  if (row < 0) return -1;
  if (list == ui_->ListBoxFunctionsTemp) {
    if (row >= int(searchPositions_.size())) return -1;
    const QListWidgetItem* item = ui_->ListBoxFunctions->item(searchPositions_[row]);
    return item ? catalogue_.IndexOf(item->text()) : -1;
  }
  return catalogue_.IndexOf(list->item(row)->text());
}

void TIExpressionBuilder::ShowBuiltinHints(QListWidget* list) {
  const int index = SelectedBuiltinIndex(list);
  if (index < 0) return;
  ShowHints(catalogue_.Hints(index), ui_->MemoFunctionParams, ui_->MemoFunctionResult,
            ui_->MemoFunctionDesc);
}

void TIExpressionBuilder::InsertSelectedBuiltin(QListWidget* list) {
  InsertBuiltinAt(SelectedBuiltinIndex(list));
}

// A negative index is ignored, which lets InsertSelectedBuiltin pass on the -1 of an empty
// selection unchecked.
void TIExpressionBuilder::InsertBuiltinAt(int index) {
  if (index >= 0) InsertAtCaret(catalogue_.Insertion(index));
}

void TIExpressionBuilder::SearchCatalogue(const QString& text) {
  // A caller may pass text that is not in the edit yet. setText then runs this method again
  // through textChanged, and the comparison ends that nesting because the texts are now equal.
  if (ui_->EditNAtiveFunctionSearch->text() != text) ui_->EditNAtiveFunctionSearch->setText(text);
  if (text.isEmpty()) {
    ui_->PageControlFunctions->setCurrentIndex(0);
    return;
  }
  ui_->PageControlFunctions->setCurrentIndex(1);
  QStringList all;
  for (int i = 0; i < ui_->ListBoxFunctions->count(); ++i) {
    all.append(ui_->ListBoxFunctions->item(i)->text());
  }
  // The qualifier is needed, since this member hides the free function of the same name.
  TCatalogueSearch found = editor::SearchCatalogue(text, all);
  ui_->ListBoxFunctionsTemp->clear();
  ui_->ListBoxFunctionsTemp->addItems(found.names);
  // Must be replaced together with the match list's items, as SelectedBuiltinIndex reads it by
  // that list's row.
  searchPositions_ = std::move(found.positions);
}

void TIExpressionBuilder::ShowPublishedHints() {
  const int i = ui_->ListBoxFunctionsPublished->currentRow();
  if (i < 0) return;
  // Row i addresses the same function in each of the published lists, so the list box has to keep
  // the order of published_.Names.
  const auto at = [i](const QStringList& list) { return TPublishedFunctions::At(list, i); };
  ShowHints(PublishedHints(at(published_.Names), at(published_.Parameters), at(published_.Returns),
                           at(published_.Descriptions), at(published_.Authors)),
            ui_->MemoFunctionParamsPublished, ui_->MemoFunctionResultPublished,
            ui_->MemoFunctionDescPublished);
}

void TIExpressionBuilder::InsertSelectedPublished() {
  const int i = ui_->ListBoxFunctionsPublished->currentRow();
  if (i < 0) return;
  InsertAtCaret(CallInsertion(TPublishedFunctions::At(published_.Names, i),
                              TPublishedFunctions::At(published_.Parameters, i)));
}

void TIExpressionBuilder::RefreshCompletion() {
  // While a caller's stock styler is on the memo, the script styler's word list is left as it is.
  if (ui_->MemoExpression->lexer() != lexer_) return;
  if (auto* words = qobject_cast<TStylerWords*>(lexer_->apis()))
    words->Prepare(catalogue_.CompletionNames());
}

// Run this after each change of published_: the list box rows index into its lists, and the names
// also join the styler's registered group.
void TIExpressionBuilder::ShowPublishedList() {
  ui_->ListBoxFunctionsPublished->clear();
  ui_->ListBoxFunctionsPublished->addItems(published_.Names);
  lexer_->AddKeywords(TScriptLexer::Registered, published_.Names);
}

// The catalogue files are loaded and shown first, so the published list does not wait for the
// platform. The refresh then runs on its own, one at a time, and its reply replaces what the files
// gave.
void TIExpressionBuilder::LoadCodesSnipped() {
  LoadCatalogueFiles(deps_.catalogueFolder, published_);
  ShowPublishedList();
  if (!deps_.fetchSnippets || refreshRunning_) return;
  refreshRunning_ = true;
  StartSnippetRefresh(this, deps_.fetchSnippets, [this](std::optional<TSnippetReply> reply) {
    // Cleared before the reply is looked at, so that a refresh without a reply does not block the
    // next one. The file-based catalogue then stays in place.
    refreshRunning_ = false;
    if (reply) ApplySnippetReply(std::move(*reply));
  });
}

void TIExpressionBuilder::ApplySnippetReply(TSnippetReply reply) {
  QToolBox* group = ui_->CategoryPanelGroupDemos;
  for (QWidget* panel : snippetPanels_) {
    // removeItem leaves the widget alive, hence the delete, which also frees the styler the memo
    // owns as its child.
    group->removeItem(group->indexOf(panel));
    delete panel;
  }
  snippetPanels_.clear();
  snippetMemos_.clear();
  for (const TSnippet& snippet : reply.snippets) {
    auto* memo = new QsciScintilla;
    memo->setReadOnly(true);
    memo->setUtf8(true);
    auto* styler = new TScriptLexer(memo);
    // Each memo has its own styler, which takes a copy of the main styler's keyword groups as they
    // are at this moment.
    styler->CopyKeywordsFrom(*lexer_);
    memo->setLexer(styler);
    ShowLineNumbers(*memo, QStringLiteral("0000"));
    memo->setText(snippet.code);
    group->addItem(memo, snippet.name);
    snippetPanels_.push_back(memo);
    snippetMemos_.push_back(memo);
  }
  // The new catalogue must be in published_ before it is saved and listed, because both steps read
  // it from there.
  published_ = std::move(reply.published);
  SaveCatalogueFiles(deps_.catalogueFolder, published_);
  ShowPublishedList();
  snippetsLoaded_ = true;
}

}  // namespace zr::runtime::editor
