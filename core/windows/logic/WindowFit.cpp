// Fitting a window's rectangle into the screen's free area.
#include "core/windows/logic/WindowFit.h"

#include <algorithm>

namespace zr::core::windows {

// Shrinks, centres or shifts window rectangles to suit a screen's free area. FitFrame cuts the
// size first and centres through CentredIn if that changed it; otherwise KeptInside finds the
// smallest move. CentredFrameAt also ends in KeptInside, after adding the frame's margins to the
// client size.
QRect FitFrame(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
  if (fitted.size() != frame.size()) return CentredIn(fitted.size(), available);
  fitted.moveTopLeft(KeptInside(fitted, available));
  return fitted;
}

QPoint KeptInside(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame.topLeft();
  const auto inside = [](int start, int length, int low, int high) {
    // QRect's right and bottom are the last pixels inside, hence the + 1: length 200 in an area
    // from 0 to 999 starts at 800 at most. The outer max lets the near edge win when the frame is
    // too long.
    return std::max(low, std::min(start, high - length + 1));
  };
  return {inside(frame.left(), frame.width(), available.left(), available.right()),
          inside(frame.top(), frame.height(), available.top(), available.bottom())};
}

QRect CentredIn(const QSize& size, const QRect& available) {
  QRect centred(QPoint(), size);
  centred.moveCenter(available.center());
  centred.moveLeft(std::max(centred.left(), available.left()));
  centred.moveTop(std::max(centred.top(), available.top()));
  return centred;
}

QPoint CentredFrameAt(const QSize& client, const QMargins& frame, const QPoint& centre,
                      const QRect& available) {
  QRect placed(QPoint(), client.grownBy(frame));
  placed.moveCenter(centre);
  return KeptInside(placed, available);
}

}  // namespace zr::core::windows
