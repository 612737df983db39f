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

// From outside a marked container, Tab enters it at its first stop in layout
// order (Shift+Tab at its last), wherever Qt's order would have entered.
QWidget* Entered(QWidget* to, bool forward) {
  QWidget* container = LayoutContainerOf(to);
  if (!container) return nullptr;
  const QList<QWidget*> stops = StopsInLayoutOrder(container);
  return forward ? stops.value(0) : stops.value(stops.size() - 1);
}

bool LayoutTabKey(QWidget* focused, const QKeyEvent& key) {
  const TTabKey tab = ReadTabKey(key);
  if (tab.Kind != TTabKey::Plain || KeepsTab(*focused) || InsideView(focused)) return false;
  QWidget* to = NextControl(focused, tab.Forward);
  if (to && !LayoutContainerOf(focused)) to = Entered(to, tab.Forward);
  if (!to) return false;
  GiveKeyboard(to, tab.Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace

void WatchLayoutTab(QObject* owner) {
  WatchFocusedKeys(owner, &LayoutTabKey);
}

}  // namespace zr::core::windows
