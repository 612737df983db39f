// The inquiry editor's script tools: the code memo's colouring, the script
// editor for the code, the CRM expressions and the control expression, the
// download, the search hint fields and the colour panels.
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QToolButton>

#include "apps/common/windows/RowOpen.h"
#include "apps/inquiry/ScriptTexts.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/record/AccessPointValues.h"
#include "core/windows/logic/DialogProvider.h"
#include "platform/log/Log.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "script/runtime/editor/windows/EditorStylers.h"
#include "script/runtime/editor/windows/ScriptLexer.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

using runtime::editor::IScriptEditor;

// Edits the inquiry's script and expressions in the script editor, colours the code memo and
// writes the code to disk. For each edit the editor is loaded with text, shown modally, and its
// result is taken over only when validated. A CRM expression goes back into form_, while the
// script and the control expression go back into their memos. The file type combo decides the
// memo's colouring, the editor's styler and the download's extension.
const QString kDownloadFilter = QStringLiteral("zr (*.zr);;html (*.html);;js (*.js);;css (*.css)");

}  // namespace

void TUssdForm::ConnectScripts() {
  // Each of these combos runs ApplyMemoStyler, though the choice of styler depends on the file
  // type alone.
  for (QComboBox* combo : {ui_->ComboBoxFileType, ui_->ComboBoxObfuscationLevel,
                           ui_->ComboBoxWebApi, ui_->ComboBoxZrsExecute})
    connect(combo, &QComboBox::currentIndexChanged, this, &TUssdForm::ApplyMemoStyler);
  connect(ui_->ImageScriptEditor, &QToolButton::clicked, this, &TUssdForm::EditScript);
  OnRowOpen(ui_->ListWidgetExpressions, [this](int) { EditExpression(); });
  connect(ui_->BOpenControl, &QPushButton::clicked, this, &TUssdForm::EditControlExpression);
  connect(ui_->BDownload, &QPushButton::clicked, this, &TUssdForm::Download);
  // activated is sent for a user's choice only, so the reset to entry 0 in InsertHintField does
  // not call it again.
  connect(ui_->ComboBoxHintFields, &QComboBox::activated, this, &TUssdForm::InsertHintField);
  connect(ui_->ImageInsertField, &QToolButton::clicked, this,
          [this] { InsertHintField(ui_->ComboBoxHintFields->currentIndex()); });
}

void TUssdForm::ApplyMemoStyler() {
  const std::optional<runtime::editor::TEditorStyler> styler =
      MemoStylerFor(ui_->ComboBoxFileType->currentIndex());
  // A file type without a styler leaves the memo with the lexer it has.
  if (!styler) return;
  // The memo leaves the old styler before it goes.
  std::unique_ptr<QsciLexer> next = runtime::editor::MakeStockStyler(*styler);
  // When there is no stock lexer for the styler, the memo falls back to scriptLexer_, which the
  // window owns. stockLexer_ owns the stock one in use and is null during the fallback.
  ui_->MemoCode->setLexer(next ? next.get() : scriptLexer_);
  stockLexer_ = std::move(next);
}

void TUssdForm::EditScript() {
  IScriptEditor* editor = runtime::editor::ScriptEditor();
  if (!editor) return;
  // Without a styler for this file type, the editor keeps the one it was last given.
  if (const auto styler = EditorStylerFor(ui_->ComboBoxFileType->currentIndex()))
    editor->SetStyler(*styler);
  editor->SetScriptText(QString());
  editor->SetHeader(EditorHeader(ui_->EditName->text(), ui_->EditScriptFileID->text()));
  editor->SetScriptText(ui_->MemoCode->text());
  if (editor->ShowModalValidated()) ui_->MemoCode->setText(editor->ScriptText());
}

void TUssdForm::EditExpression() {
  const int row = ui_->ListWidgetExpressions->currentRow();
  IScriptEditor* editor = runtime::editor::ScriptEditor();
  // Row -1 means no expression is selected. The check against the model matters because the row
  // indexes form_.Crm.Expressions below.
  if (row < 0 || row >= form_.Crm.Expressions.size() || !editor) return;
  editor->SetScriptText(ExpressionToEditor(form_.Crm.Expressions[row]));
  const bool validated = editor->ShowModalValidated();
  QString edited = editor->ScriptText();
  // Takes out every occurrence of both markers, so "{$}a + b[$]" becomes "a + b".
  edited.remove(QStringLiteral("{$}")).remove(QStringLiteral("[$]"));
  // The stripped text goes back into the editor even when the edit was not validated, so the
  // markers don't linger there.
  editor->SetScriptText(edited);
  if (!validated) return;
  // Ticks and labels changed since the last snapshot must be collected before ShowCrmFields
  // rebuilds the lists.
  SnapshotLists();
  form_.Crm.Expressions[row] = ExpressionFromEditor(edited);
  ShowCrmFields();
  ui_->ListWidgetExpressions->setCurrentRow(row);
}

void TUssdForm::EditControlExpression() {
  QString text = ui_->MemoControlExpression->toPlainText();
  IScriptEditor* editor = runtime::editor::ScriptEditor();
  if (!editor) return;
  editor->SetScriptText(text);
  if (editor->ShowModalValidated()) ui_->MemoControlExpression->setPlainText(editor->ScriptText());
}

void TUssdForm::Download() {
  const QString name = ui_->EditName->text();
  if (name.isEmpty()) return;
  const QString chosen = core::windows::DialogProvider()->SaveFileNameFiltered(
      QStringLiteral("Download"), ProposedDownloadName(name), kDownloadFilter);
  // The extension follows the file type combo, not the filter picked in the dialog. A type without
  // an extension writes nothing.
  const std::optional<QString> extension = DownloadExtension(ui_->ComboBoxFileType->currentIndex());
  if (chosen.isEmpty() || !extension) return;
  // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
  // leaves an existing file as it was. The chain below stops at the first step that fails, and
  // that error is logged.
  QSaveFile file(chosen + *extension);
  if (!file.open(QIODevice::WriteOnly) || file.write(ui_->MemoCode->text().toUtf8()) < 0 ||
      !file.commit())
    log::Write(QStringLiteral("apps.inquiry"), QStringLiteral("Download"),
               QStringLiteral("not written: ") + file.errorString());
}

void TUssdForm::InsertHintField(int index) {
  // Skips both the prompt at 0 and -1 for no selection.
  if (index <= 0) return;
  const QString field = ui_->ComboBoxHintFields->itemText(index);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(field);
  ui_->MemoSQLFields->insertPlainText(field);
  // Back on the prompt, the insert button does nothing until another field is picked.
  ui_->ComboBoxHintFields->setCurrentIndex(0);
  ui_->MemoSQLFields->setFocus();
}

}  // namespace zr::apps::inquiry
