// A group is the buttons of a QButtonGroup, or the auto-exclusive siblings
// of one parent, as Qt itself counts it when it walks them by the arrows.
#include "core/windows/ButtonGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QList>
#include <QWidget>

namespace zr::core::windows {
namespace {

bool Exclusive(const QAbstractButton& button) {
  if (const QButtonGroup* group = button.group()) return group->exclusive();
  return button.autoExclusive();
}

QList<QAbstractButton*> GroupOf(const QAbstractButton& button) {
  if (const QButtonGroup* group = button.group()) return group->buttons();
  QList<QAbstractButton*> group;
  if (const QWidget* parent = button.parentWidget())
    for (QAbstractButton* sibling :
         parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (sibling->autoExclusive() && !sibling->group()) group << sibling;
  return group;
}

const QAbstractButton* GroupButton(const QWidget* w) {
  const auto* button = qobject_cast<const QAbstractButton*>(w);
  return button && button->isCheckable() && Exclusive(*button) ? button : nullptr;
}

}  // namespace

bool WalksItsGroup(const QWidget* w) {
  return GroupButton(w) != nullptr;
}

bool TakesTabFocus(const QWidget* w) {
  const bool byPolicy = w->focusPolicy() & Qt::TabFocus;
  const QAbstractButton* button = GroupButton(w);
  // Qt turns only Tab on and off in a group's buttons; a button that takes
  // no keyboard at all is none.
  if (!button || !(w->focusPolicy() & Qt::StrongFocus)) return byPolicy;
  if (button->isChecked()) return true;
  for (const QAbstractButton* other : GroupOf(*button))
    if (other != button && other->isChecked() && other->isVisible() && other->isEnabled())
      return false;
  return byPolicy;
}

}  // namespace zr::core::windows
