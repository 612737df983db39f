// The order is worked out afresh at each use: rows and panels come and go
// between two keys, and a window of a few thousand controls is read in well
// under a millisecond.
#include "core/windows/LayoutTabOrder.h"

#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/windows/ButtonGroups.h"
#include "core/windows/FocusMark.h"

namespace zr::core::windows {
namespace {

// Set on a window that keeps an order of its own.
constexpr char kOwnTabOrder[] = "zrOwnTabOrder";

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

// Row by row from the top, each row left to right: a row takes the items
// whose top is above the middle of its first, so that a button standing a
// few pixels higher than the field beside it is still read after it.
template <class T, class Place>
void SortInReadingOrder(QList<T*>& items, Place place) {
  std::stable_sort(items.begin(), items.end(),
                   [&place](T* a, T* b) { return place(a).top() < place(b).top(); });
  for (qsizetype row = 0; row < items.size();) {
    const int middle = place(items[row]).center().y();
    qsizetype end = row + 1;
    while (end < items.size() && place(items[end]).top() < middle) ++end;
    std::stable_sort(items.begin() + row, items.begin() + end,
                     [&place](T* a, T* b) { return place(a).left() < place(b).left(); });
    row = end;
  }
}

// The items of each layout as they are read (a grid filled out of order, a
// row laid right to left); a layout inside is read whole where it stands, so
// a column beside another is read to its end first. Hidden widgets take no
// place and are no stops.
void AddLaidOut(const QLayout& layout, const QWidget* parent, QList<QWidget*>& into) {
  QList<QLayoutItem*> items;
  for (int i = 0; i < layout.count(); ++i)
    if (QLayoutItem* item = layout.itemAt(i); !item->isEmpty()) items << item;
  SortInReadingOrder(items, [](const QLayoutItem* item) { return item->geometry(); });
  for (QLayoutItem* item : items) {
    if (QWidget* w = item->widget(); w && w->parentWidget() == parent)
      into << w;
    else if (const QLayout* inner = item->layout())
      AddLaidOut(*inner, parent, into);
  }
}

// The children of `parent` as the user reads them: the laid-out ones in their
// layout's order, the rest among them by where they stand.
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
  SortInReadingOrder(loose, [](const QWidget* w) { return w->geometry(); });
  // A panel placed by hand (a pop-up over the body) is read where it lies,
  // before the first laid-out child it is read before; each finds its place
  // on its own, so a tall thin one (a window's border) moves no other.
  std::vector<QList<QWidget*>> before(std::size_t(laid.size()) + 1);
  for (QWidget* w : loose) {
    qsizetype at = 0;
    while (at < laid.size() && !ReadBefore(w->geometry(), laid[at]->geometry())) ++at;
    before[std::size_t(at)] << w;
  }
  QList<QWidget*> children;
  for (qsizetype i = 0; i < laid.size(); ++i) children << before[std::size_t(i)] << laid[i];
  return children << before.back();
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
  return w->isVisible() && w->isEnabled() && TakesTabFocus(w) && !w->focusProxy() && CarriesMark(w);
}

void TabFollowsLayout(QWidget* container) {
  auto& containers = Containers();
  std::erase_if(containers, [](const QPointer<QWidget>& c) { return c.isNull(); });
  if (std::find(containers.begin(), containers.end(), container) == containers.end())
    containers.emplace_back(container);
}

void KeepOwnTabOrder(QWidget* window) {
  window->setProperty(kOwnTabOrder, true);
}

void TabFollowsLayoutUnlessKept(QWidget* window) {
  if (window->isWindow() && !window->property(kOwnTabOrder).toBool()) TabFollowsLayout(window);
}

bool ReadBefore(const QRect& a, const QRect& b) {
  const QRect& upper = a.top() <= b.top() ? a : b;
  const QRect& lower = a.top() <= b.top() ? b : a;
  if (lower.top() >= upper.center().y()) return a.top() < b.top();
  return a.left() < b.left();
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

namespace {

using TOrderKey = std::pair<const QWidget*, const QWidget*>;
QHash<TOrderKey, QList<QWidget*>>* memo = nullptr;
int memoDepth = 0;  // the outermost memo owns the answers

}  // namespace

TLayoutOrderMemo::TLayoutOrderMemo() {
  if (memoDepth++ == 0) memo = new QHash<TOrderKey, QList<QWidget*>>;
}

TLayoutOrderMemo::~TLayoutOrderMemo() {
  if (--memoDepth > 0) return;
  delete memo;
  memo = nullptr;
}

QList<QWidget*> StopsInLayoutOrder(QWidget* container, const QWidget* placed) {
  if (memo) {
    if (auto found = memo->constFind({container, placed}); found != memo->cend()) return *found;
  }
  QSet<const QWidget*> parts;
  QList<QWidget*> stops;
  Collect(container, placed, parts, stops);
  if (memo) memo->insert({container, placed}, stops);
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
