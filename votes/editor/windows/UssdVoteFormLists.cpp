// The vote editor's contact entry and its script memos.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "apps/inquiry/windows/TagRow.h"
#include "script/runtime/editor/ScriptEditor.h"
#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::votes {

// Adds typed phone numbers to the record and passes script memos through the shared script editor.
// Button and Return key lead to the same entry step.
void TUssdVoteForm::ConnectLists() {
  connect(ui_->ImageAddContact, &QToolButton::clicked, this, &TUssdVoteForm::AddContactEntry);
  connect(ui_->EditContact, &QLineEdit::returnPressed, this, &TUssdVoteForm::AddContactEntry);
}

void TUssdVoteForm::AddContact(const QString& PhoneNumber) {
  if (record_.Phones.Import({PhoneNumber}) > 0) contactTags_->Refresh();
}

void TUssdVoteForm::AddContactEntry() {
  const QString entry = ui_->EditContact->text();
  // The edit is reset to the area code after each entry, so the area code alone counts as nothing
  // typed.
  if (entry.isEmpty() || entry == AreaCode()) return;
  AddContact(entry);
  ui_->EditContact->setText(AreaCode());
}

void TUssdVoteForm::EditScript(QPlainTextEdit* memo) {
  runtime::editor::IScriptEditor* editor = runtime::editor::ScriptEditor();
  if (!editor) return;
  editor->SetScriptText(memo->toPlainText());
  // The memo is rewritten only when the dialog reports success; otherwise its text stays.
  if (editor->ShowModalValidated()) memo->setPlainText(editor->ScriptText());
}

}  // namespace zr::votes
