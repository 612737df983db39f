// Qt's date field keeps Tab to walk its parts and leaves only from the last
// one, and its arrows move one character: a keyboard user is held in it.
#include "core/windows/DateFieldKeys.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QKeyEvent>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

// The date field the control with the keyboard is, or is the text part of;
// a table's cell editor is the table's.
QDateTimeEdit* DateFieldOf(QWidget* focused) {
  auto* field = qobject_cast<QDateTimeEdit*>(focused);
  if (!field && focused->parentWidget())
    field = qobject_cast<QDateTimeEdit*>(focused->parentWidget());
  for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<QAbstractItemView*>(w)) return nullptr;
  return field;
}

bool MovePart(QDateTimeEdit& field, int step) {
  const int part = field.currentSectionIndex() + step;
  if (part >= 0 && part < field.sectionCount()) {
    field.setCurrentSectionIndex(part);
    field.setSelectedSection(field.currentSection());
  }
  return true;
}

bool DateFieldKey(QWidget* focused, const QKeyEvent& key) {
  QDateTimeEdit* field = DateFieldOf(focused);
  if (!field) return false;
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind == TTabKey::Plain) {
    MoveKeyboard(field, tab.Forward);
    return true;
  }
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (key.key() == Qt::Key_Left) return MovePart(*field, -1);
  if (key.key() == Qt::Key_Right) return MovePart(*field, 1);
  return false;
}

}  // namespace

void WatchDateFields(QObject* owner) {
  WatchFocusedKeys(owner, &DateFieldKey);
}

}  // namespace zr::core::windows
