// Design state of reused windows.
#include "apps/common/windows/FormSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

namespace zr::apps {
namespace {

// The value a control holds, or none for a control this snapshot ignores.
QVariant ValueOf(QWidget* w) {
  // The casts here and in Apply must cover the same control types, with matching value types, or a
  // saved value would not be put back.
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
  // Only the plain text is kept, so formatting inside a rich text edit is not part of the
  // snapshot.
  if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText();
  // A plain push button has no state to restore and returns an invalid value, which keeps it out
  // of the entries.
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    return b->isCheckable() ? QVariant(b->isChecked()) : QVariant();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  if (auto* s = qobject_cast<QSpinBox*>(w)) return s->value();
  // Date-only and time-only edits derive from this class and are covered by the same cast.
  if (auto* d = qobject_cast<QDateTimeEdit*>(w)) return d->dateTime();
  if (auto* t = qobject_cast<QTabWidget*>(w)) return t->currentIndex();
  return {};
}

void Apply(QWidget* w, const QVariant& value) {
  // The control's own signals stay blocked until return, so slots listening for user edits do not
  // run during a restore.
  const QSignalBlocker quiet(w);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->setText(value.toString());
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->setPlainText(value.toString());
  if (auto* e = qobject_cast<QTextEdit*>(w)) return e->setPlainText(value.toString());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->setChecked(value.toBool());
  // The list may have been refilled since the snapshot: a saved index of 5 in a box now holding 3
  // items becomes -1, no choice, while a saved -1 stays -1.
  if (auto* c = qobject_cast<QComboBox*>(w))
    return c->setCurrentIndex(value.toInt() < c->count() ? value.toInt() : -1);
  if (auto* s = qobject_cast<QSpinBox*>(w)) return s->setValue(value.toInt());
  if (auto* d = qobject_cast<QDateTimeEdit*>(w)) return d->setDateTime(value.toDateTime());
  if (auto* t = qobject_cast<QTabWidget*>(w)) return t->setCurrentIndex(value.toInt());
}

}  // namespace

// Walks the descendants at any depth, so controls on nested pages are included. Controls added to
// the form later are not.
TFormSnapshot::TFormSnapshot(QWidget* form) {
  for (QWidget* control : form->findChildren<QWidget*>()) {
    // A combo box's own line edit follows its box.
    if (qobject_cast<QComboBox*>(control->parentWidget())) continue;
    QVariant value = ValueOf(control);
    // Validity, not emptiness, is the test: an empty line edit gives a valid empty text and is
    // restored to empty.
    if (value.isValid()) entries_.push_back({control, std::move(value)});
  }
}

// Control is a QPointer, which turns null when its widget is destroyed, so a control deleted since
// the snapshot is skipped. Entries are kept, and Restore can be called repeatedly.
void TFormSnapshot::Restore() const {
  for (const TEntry& entry : entries_)
    if (entry.Control) Apply(entry.Control, entry.Value);
}

}  // namespace zr::apps
