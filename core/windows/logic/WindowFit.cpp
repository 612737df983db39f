// Fitting a window's rectangle into the screen's free area.
#include "core/windows/logic/WindowFit.h"

#include <algorithm>

namespace zr::core::windows {

QRect FitFrame(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
  fitted.moveLeft(
      std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
  fitted.moveTop(
      std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
  return fitted;
}

}  // namespace zr::core::windows
