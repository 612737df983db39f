// The relation tag bar shared by the activity item's comment input and the
// reply editor.
#include "social/feed/windows/RelationTagBar.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"

namespace zr::social::feed {

// Turns a typed relation name into a tag in the memo. The edit holds the state shared with the
// picker: its text and a picked-index property, where -1 means nothing chosen. Typing voids the
// earlier choice and asks the picker; the picker's action and the add button both run Insert,
// which does nothing without a choice. Open locks the memo, and it stays locked over several
// inserts until Cancel.
TRelationTagBar::TRelationTagBar(TRelationTagBarControls controls,
                                 std::function<TRelations()> relations,
                                 std::function<QWidget*()> pickerContainer, TInsert insert,
                                 QObject* parent)
    : QObject(parent),
      c_(controls),
      relations_(std::move(relations)),
      pickerContainer_(std::move(pickerContainer)),
      insert_(std::move(insert)),
      autoInsert_(new QAction(this)) {
  // An unset property would read as 0 in Picked, which Insert would take for a choice.
  SetPicked(-1);
  connect(autoInsert_, &QAction::triggered, this, &TRelationTagBar::Insert);
  connect(c_.Add, &QPushButton::clicked, this, &TRelationTagBar::Insert);
  // textEdited fires for the user's typing only, so the setText in Open and the clear in Insert
  // don't start the picker.
  connect(c_.Edit, &QLineEdit::textEdited, this, &TRelationTagBar::EditChanged);
}

int TRelationTagBar::Picked() const {
  return c_.Edit->property(core::windows::kPickedIndexProperty).toInt();
}

void TRelationTagBar::SetPicked(int index) {
  c_.Edit->setProperty(core::windows::kPickedIndexProperty, index);
}

void TRelationTagBar::Open(int right) {
  c_.Bar->move(right - c_.Bar->width(), 0);
  c_.Bar->show();
  c_.Bar->raise();
  c_.Edit->show();
  c_.Edit->setEnabled(true);
  c_.Edit->setText(QStringLiteral("Select"));
  c_.Edit->selectAll();
  c_.Edit->setFocus();
  c_.Memo->setEnabled(false);
}

// A changed text drops the relation picked before and asks the picker again.
void TRelationTagBar::EditChanged() {
  if (c_.Edit->text().isEmpty()) {
    SetPicked(-1);
    return;
  }
  if (Picked() != -1) {
    SetPicked(-1);
    c_.Edit->setFocus();
  }
  auto* pickers = core::windows::TPickerWindows::Current();
  QWidget* container = pickerContainer_ ? pickerContainer_() : nullptr;
  if (!pickers || !container) return;
  // mapTo needs the container to be an ancestor of the bar.
  const QPoint position = c_.Bar->mapTo(container, QPoint(0, 0));
  const TRelations relations = relations_ ? relations_() : TRelations{};
  pickers->AccountItemImageSelect().GetItemID(0, c_.Edit, position, container, true,
                                              TagExclusions(c_.Memo->toPlainText(), relations),
                                              c_.Add, autoInsert_);
}

void TRelationTagBar::Insert() {
  if (Picked() == -1) return;
  // The insert function gets the whole memo and must return the whole new text, as this replaces
  // everything.
  c_.Memo->setPlainText(insert_(c_.Memo->toPlainText(), c_.Edit->text()));
  // The bar stays open for the next relation.
  c_.Edit->clear();
  SetPicked(-1);
  c_.Edit->setFocus();
}

void TRelationTagBar::Cancel() {
  c_.Edit->clear();
  SetPicked(-1);
  c_.Bar->hide();
  c_.Memo->setEnabled(true);
  c_.Memo->setFocus();
}

}  // namespace zr::social::feed
