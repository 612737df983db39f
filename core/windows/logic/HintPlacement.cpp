// Hint callout placement.
#include "core/windows/logic/HintPlacement.h"

namespace zr::core::windows {

namespace {
// Places a callout below its control and turns it to the left or above where it would cross the
// window's right or bottom edge.
constexpr qreal kPointerInset = 7;
}

THintPlacement PlaceHint(const QRectF& control, const QSizeF& callout, const QSizeF& window) {
  THintPlacement place;
  place.PointerOffset = kPointerInset;
  qreal x = control.x();
  qreal y = control.y() + control.height();
  if (x + callout.width() > window.width()) {
    // With x 390, a callout 100 wide and a window of 400, x becomes 290 and the pointer offset 93.
    x -= callout.width();
    place.PointerOffset = callout.width() - kPointerInset;
  }
  if (y + callout.height() > window.height()) {
    y = control.y() - callout.height();
    place.PointerAtBottom = true;
  }
  if (x < 0) x = 0;
  place.Position = QPointF(x, y);
  return place;
}

}  // namespace zr::core::windows
