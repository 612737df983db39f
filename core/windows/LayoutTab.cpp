// The Tab rule runs last of the keyboard rules: tables, editors and pop-up
// panels answer their own Tab first.
#include "core/windows/LayoutTab.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QWidget>

#include "core/windows/EditorExits.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutTabOrder.h"

namespace zr::core::windows {
namespace {

// Tables and lists, and their cell editors, answer Tab by their own rule.
bool InsideView(const QWidget* w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(w)) return true;
  return false;
}

bool LayoutTabKey(QWidget* focused, const QKeyEvent& key) {
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind != TTabKey::Plain || !HasLayoutContainer(focused->window()) || KeepsTab(*focused) ||
      InsideView(focused))
    return false;
  QWidget* to = NextControl(focused, tab.Forward);
  if (!to) return false;
  GiveKeyboard(to, tab.Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace

void WatchLayoutTab(QObject* owner) {
  WatchFocusedKeys(owner, &LayoutTabKey);
}

}  // namespace zr::core::windows
