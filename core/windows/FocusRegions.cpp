// The regions live in a list owned by the window, so a region or a window
// that goes away takes its entries with it.
#include "core/windows/FocusRegions.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutTabOrder.h"

namespace zr::core::windows {
namespace {

// A press of F6 goes from the key watch to RegionKey, which takes the visible regions of the
// focused control's window, finds the innermost one around that control and steps on until a
// region has a stop of its own. The order of the AddFocusRegion calls is the order F6 follows.
constexpr auto kListName = "zrFocusRegions";

class TRegionList final : public QObject {
 public:
  explicit TRegionList(QWidget* window) : QObject(window) {
    setObjectName(QString::fromLatin1(kListName));
  }
  QList<QPointer<QWidget>> Regions;
};

TRegionList* ListOf(const QWidget* window) {
  return window ? window->findChild<TRegionList*>(QString::fromLatin1(kListName),
                                                  Qt::FindDirectChildrenOnly)
                : nullptr;
}

// The innermost region holding `w`; -1 when none does.
qsizetype RegionOf(const QList<QWidget*>& regions, const QWidget* w) {
  qsizetype found = -1;
  for (qsizetype i = 0; i < regions.size(); ++i) {
    const QWidget* region = regions[i];
    // A later match wins only when it lies inside the one found, so nesting decides, not the order
    // of adding; a region added twice keeps its first index.
    if ((region == w || region->isAncestorOf(w)) &&
        (found < 0 || regions[found]->isAncestorOf(region)))
      found = i;
  }
  return found;
}

// The first stop of region `index` that no region inside it holds.
QWidget* FirstStopOf(const QList<QWidget*>& regions, qsizetype index) {
  for (QWidget* stop : StopsInLayoutOrder(regions[index]))
    if (RegionOf(regions, stop) == index) return stop;
  return nullptr;
}

bool RegionKey(QWidget* focused, const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() != Qt::Key_F6 || (mods != Qt::NoModifier && mods != Qt::ShiftModifier))
    return false;
  const QList<QWidget*> regions = FocusRegionsOf(focused->window());
  if (regions.isEmpty()) return false;
  const qsizetype count = regions.size();
  // Back is count - 1 steps on, so the index stays non-negative: of three regions, 0 goes to (0 +
  // 2) % 3 = 2.
  const qsizetype step = mods == Qt::NoModifier ? 1 : count - 1;
  qsizetype at = RegionOf(regions, focused);
  if (at < 0) at = step == 1 ? count - 1 : 0;
  for (qsizetype tried = 0; tried < count; ++tried) {
    at = (at + step) % count;
    if (QWidget* stop = FirstStopOf(regions, at)) {
      GiveKeyboard(stop, Qt::TabFocusReason);
      return true;
    }
  }
  // No region has a stop: the key still counts as taken.
  return true;
}

}  // namespace

// `window` must be the top-level one, since RegionKey looks the list up on focused->window().
void AddFocusRegion(QWidget* window, QWidget* region) {
  TRegionList* list = ListOf(window);
  if (!list) list = new TRegionList(window);
  list->Regions << region;
}

// Deleted and hidden regions are left out, so an index holds only for the list returned here.
QList<QWidget*> FocusRegionsOf(const QWidget* window) {
  QList<QWidget*> regions;
  if (const TRegionList* list = ListOf(window))
    for (const QPointer<QWidget>& region : list->Regions)
      if (region && region->isVisible()) regions << region;
  return regions;
}

void WatchFocusRegions(QObject* owner) {
  WatchFocusedKeys(owner, &RegionKey);
}

}  // namespace zr::core::windows
