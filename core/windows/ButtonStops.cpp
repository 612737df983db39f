// Forms mark some buttons as never taking the keyboard (a header's close
// button, a list's arrows); a user without a pointer would have no way to
// press them, so the policy is widened when the button is polished.
#include "core/windows/ButtonStops.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace zr::core::windows {
namespace {

bool IsCompoundControl(const QWidget* w) {
  return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
         qobject_cast<const QToolBar*>(w) || qobject_cast<const QDockWidget*>(w);
}

}  // namespace

bool IsOwnButton(const QWidget* w) {
  if (!qobject_cast<const QAbstractButton*>(w)) return false;
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (IsCompoundControl(p)) return false;
  return true;
}

void MakeButtonAStop(QWidget* w) {
  if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QToolButton*>(w)) return;
  if ((w->focusPolicy() & Qt::TabFocus) || !IsOwnButton(w)) return;
  w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
}

// Qt leaves the keyboard where it was on a tool button's click. A section's
// title is no tool beside a field: the section it unfolds may push that field
// out of sight, or fold away with it; the title clicked stays in view.
void MakeToggleTakeClicks(QWidget* w) {
  auto* toggle = qobject_cast<QToolButton*>(w);
  if (!toggle || !toggle->isCheckable() || !IsOwnButton(w)) return;
  w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::ClickFocus));
}

}  // namespace zr::core::windows
