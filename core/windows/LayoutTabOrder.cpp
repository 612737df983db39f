// The order is worked out afresh at each use: rows and panels come and go
// between two keys, and a window of a few thousand controls is read in well
// under a millisecond.
#include "core/windows/LayoutTabOrder.h"

#include <QLayout>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/windows/FocusMark.h"

namespace zr::core::windows {
namespace {

std::vector<QPointer<QWidget>>& Containers() {
  static std::vector<QPointer<QWidget>> containers;
  return containers;
}

const QWidget* DeepestProxy(const QWidget* w) {
  const QWidget* proxy = w->focusProxy();
  while (proxy && proxy->focusProxy()) proxy = proxy->focusProxy();
  return proxy;
}

// A tab widget and the like: Tab reaches it as the part it hands the keyboard to.
bool IsCompoundStop(const QWidget* w) {
  const QWidget* proxy = DeepestProxy(w);
  return proxy && w->isAncestorOf(proxy) && IsTabStop(proxy);
}

void AddLaidOut(const QLayout& layout, const QWidget* parent, QList<QWidget*>& into) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (QWidget* w = item->widget(); w && w->parentWidget() == parent)
      into << w;
    else if (const QLayout* inner = item->layout())
      AddLaidOut(*inner, parent, into);
  }
}

// The children of `parent` as the user reads them: the laid-out ones in their
// layout's order, then the rest by where they stand.
QList<QWidget*> ChildrenInOrder(const QWidget* parent) {
  QList<QWidget*> laid;
  if (const QLayout* layout = parent->layout()) AddLaidOut(*layout, parent, laid);
  const QSet<QWidget*> placed(laid.begin(), laid.end());
  QList<QWidget*> loose;
  for (QObject* child : parent->children()) {
    if (!child->isWidgetType()) continue;
    auto* w = static_cast<QWidget*>(child);
    if (!w->isWindow() && !placed.contains(w)) loose << w;
  }
  std::stable_sort(loose.begin(), loose.end(), [](const QWidget* a, const QWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  return laid + loose;
}

void Collect(const QWidget* parent, const QWidget* placed, QSet<const QWidget*>& parts,
             QList<QWidget*>& stops) {
  for (QWidget* child : ChildrenInOrder(parent)) {
    if (!child->isVisible()) continue;
    if (IsCompoundStop(child)) {
      stops << child;
      parts.insert(DeepestProxy(child));
    } else if ((IsTabStop(child) || child == placed) && !parts.contains(child)) {
      stops << child;
    }
    Collect(child, placed, parts, stops);
  }
}

}  // namespace

bool IsTabStop(const QWidget* w) {
  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
         !w->focusProxy() && CarriesMark(w);
}

void TabFollowsLayout(QWidget* container) {
  auto& containers = Containers();
  std::erase_if(containers, [](const QPointer<QWidget>& c) { return c.isNull(); });
  if (std::find(containers.begin(), containers.end(), container) == containers.end())
    containers.emplace_back(container);
}

bool HasLayoutContainer(const QWidget* window) {
  const auto& containers = Containers();
  return std::any_of(containers.begin(), containers.end(), [window](const QPointer<QWidget>& c) {
    return c && c->window() == window && c->isVisible();
  });
}

QWidget* LayoutContainerOf(const QWidget* control) {
  QWidget* outermost = nullptr;
  for (const QPointer<QWidget>& c : Containers())
    if (c && (c == control || c->isAncestorOf(control)) &&
        (!outermost || c->isAncestorOf(outermost)))
      outermost = c;
  return outermost;
}

QList<QWidget*> StopsInLayoutOrder(QWidget* container, const QWidget* placed) {
  QSet<const QWidget*> parts;
  QList<QWidget*> stops;
  Collect(container, placed, parts, stops);
  return stops;
}

qsizetype StopIndex(const QList<QWidget*>& stops, const QWidget* control) {
  qsizetype holder = -1;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    if (stops[i] == control || DeepestProxy(stops[i]) == control) return i;
    if (stops[i]->isAncestorOf(control)) holder = i;
  }
  return holder;
}

}  // namespace zr::core::windows
