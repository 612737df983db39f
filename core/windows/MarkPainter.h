// The ring that marks where the keyboard is: round the focused control and
// round a list's current row alike.
#pragma once

class QPainter;
class QRect;

namespace zr::core::windows {

// The ring's width in pixels.
inline constexpr int kMarkWidth = 2;

// The ring drawn along the inside of `outer`.
void PaintMarkRing(QPainter& painter, const QRect& outer);

}  // namespace zr::core::windows
