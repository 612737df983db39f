// Where a window goes on a screen too small for it: shrunk to the screen's
// free area and moved inside it.
#pragma once

#include <QRect>

namespace zr::core::windows {

// The window's frame rectangle on a screen whose free area is `available`:
// each side no longer than the area's, and moved only as far as it must be
// to lie inside it. A window that fits keeps its rectangle; no area (no
// screen) leaves it as it is.
QRect FitFrame(const QRect& frame, const QRect& available);

}  // namespace zr::core::windows
