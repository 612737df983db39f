// The button is kept by a guard owned by the form, so a button deleted first
// is never pressed.
#include "core/windows/EnterButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

constexpr auto kGuardName = "zrEnterButton";

class TEnterGuard final : public QObject {
 public:
  TEnterGuard(QWidget* form, QAbstractButton* button)
      : QObject(form), button_(button), own_(!button) {
    setObjectName(QString::fromLatin1(kGuardName));
  }
  QAbstractButton* Button() const { return button_; }
  bool Own() const { return own_; }

 private:
  QPointer<QAbstractButton> button_;
  bool own_;
};

bool InsideTable(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(p)) return true;
  }
  return false;
}

// A one-line control the user types into or picks in; a table's cell editor
// is the table's.
bool IsOneLineField(const QWidget* w) {
  if (InsideTable(w)) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
  // A closed drop-down list too: its open list takes its own Enter.
  return qobject_cast<const QComboBox*>(w) != nullptr;
}

bool EnterButtonKey(QWidget* field, const QKeyEvent& key) {
  if (!IsPlainEnter(key) || !IsOneLineField(field)) return false;
  QAbstractButton* button = EnterButtonFor(field);
  if (!button) return false;
  // A held key presses once; a hidden or disabled button is not pressed.
  if (!key.isAutoRepeat() && button->isVisible() && button->isEnabled()) button->click();
  return true;
}

}  // namespace

void SetEnterButton(QWidget* form, QAbstractButton* button) {
  delete form->findChild<TEnterGuard*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly);
  new TEnterGuard(form, button);
}

void KeepOwnEnter(QWidget* part) {
  SetEnterButton(part, nullptr);
}

QAbstractButton* EnterButtonFor(const QWidget* control) {
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    const auto* guard =
        w->findChild<TEnterGuard*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly);
    if (guard && guard->Own()) return nullptr;
    if (guard && guard->Button()) return guard->Button();
    if (w->isWindow()) break;
  }
  return nullptr;
}

void WatchEnterButtons(QObject* owner) {
  WatchFocusedKeys(owner, &EnterButtonKey);
}

}  // namespace zr::core::windows
