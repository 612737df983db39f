// Where a window goes on a screen too small for it: shrunk to the screen's
// free area and moved inside it.
#pragma once

#include <QMargins>
#include <QRect>

namespace zr::core::windows {

// The window's frame rectangle on a screen whose free area is `available`:
// each side no longer than the area's. A window that had to shrink is
// centred in the area; one that fits is moved only as far as it must be to
// lie inside it, and keeps its rectangle when it does. No area (no screen)
// leaves it as it is.
QRect FitFrame(const QRect& frame, const QRect& available);
// Where `frame` starts once moved as little as it must be to lie inside
// `available`; a side longer than the area's starts at the area's edge. No
// area: where it is.
QPoint KeptInside(const QRect& frame, const QRect& available);
// A frame of `size` centred in `available`; a side longer than the area's
// starts at the area's edge.
QRect CentredIn(const QSize& size, const QRect& available);
// Where a window goes (its frame's top-left, as QWidget::move takes it) when
// its frame, the client area of `client` with the window manager's `frame`
// around it, is centred on `centre`, then kept inside `available`; a frame
// larger than the area starts at the area's edge. No area: only centred.
QPoint CentredFrameAt(const QSize& client, const QMargins& frame, const QPoint& centre,
                      const QRect& available);

}  // namespace zr::core::windows
