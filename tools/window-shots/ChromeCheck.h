// The frame of a shown window as a user meets it: pressing on its background
// and moving drags it, and a window that draws its own header has no system
// title bar above it.
#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

class QWidget;

namespace zr::shots {

// Points of the window (in its coordinates) where the pointer lies on
// background: the window itself, a plain panel or frame, a label the user
// cannot select or click, or a scroll area's empty space; no widget there or
// around it takes clicks of its own. One point per widget, at most `count`,
// spread over the window from top to bottom.
QList<QPoint> BackgroundPoints(const QWidget& window, int count);

// The pointer at `at` (in the window's coordinates) lies on background, as
// BackgroundPoints counts it.
bool OnBackground(const QWidget& window, QPoint at);

// One line per fault: no background, a drag that did not move the window
// with the pointer, or an own header under a system title bar.
QStringList ChromeFaults(QWidget& window);

}  // namespace zr::shots
