// The regions of a window that F6 and Shift+F6 move between, as desktop
// programs do: a long window is crossed in a few keys, wherever the
// keyboard is inside it.
#pragma once

#include <QList>

class QObject;
class QWidget;

namespace zr::core::windows {

// Adds `region` after the regions `window` already has. F6 gives the
// keyboard to the first stop of the next region that has one (wrapping),
// Shift+F6 to the previous; a region inside another one counts as its own.
void AddFocusRegion(QWidget* window, QWidget* region);

// The regions of `window`, in order.
QList<QWidget*> FocusRegionsOf(const QWidget* window);

// Watches F6 in every window with regions; owned by `owner`.
void WatchFocusRegions(QObject* owner);

}  // namespace zr::core::windows
