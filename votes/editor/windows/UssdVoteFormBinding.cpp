// The vote editor's controls to and from its record, by the slot table.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui_UssdVoteForm.h"
#include "votes/editor/windows/UssdVoteForm.h"

namespace zr::votes {
namespace {

// Copies the vote editor's controls into its record and back by walking the slot table, with the
// kind choosing the widget type. The widgets found by name are used directly, so each table entry
// needs a matching control in the form.
QString ControlName(const TVoteField& field) {
  return QString::fromLatin1(field.Control);
}

}  // namespace

// Covers entries without a save slot too, such as EditUniqueID. Items are not included.
void TUssdVoteForm::Snapshot() {
  for (const TVoteField& field : VoteFields()) {
    const QString control = ControlName(field);
    if (field.Kind == TVoteKind::Text)
      record_.Texts[control] = apps::inquiry::ControlText(this, control);
    else if (field.Kind == TVoteKind::Index)
      record_.Indexes[control] = findChild<QComboBox*>(control)->currentIndex();
    else
      record_.Flags[control] = findChild<QCheckBox*>(control)->isChecked();
  }
  SnapshotShared();
}

void TUssdVoteForm::ShowRecord() {
  for (const TVoteField& field : VoteFields()) {
    const QString control = ControlName(field);
    if (field.Kind == TVoteKind::Text)
      apps::inquiry::SetControlText(this, control, record_.Texts.value(control));
    else if (field.Kind == TVoteKind::Index)
      findChild<QComboBox*>(control)->setCurrentIndex(record_.Indexes.value(control, -1));
    else
      findChild<QCheckBox*>(control)->setChecked(record_.Flags.value(control));
  }
  // The title is taken from the name edit, so it must follow the loop that fills that edit.
  ui_->TextTitle->setText(ui_->EditName->text());
  ShowShared();
  // An application of -1 leaves the box without a selection.
  ui_->ComboBoxApplication->setCurrentIndex(record_.Application);
  ShowChoices();
  ShowLists();
}

}  // namespace zr::votes
