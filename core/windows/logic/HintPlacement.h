// Where the hint callout goes: under its control, or above it and shifted
// left when it would leave the window.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace zr::core::windows {

struct THintPlacement {
  QPointF Position;  // the callout's top-left, window coordinates
  bool PointerAtBottom = false;
  qreal PointerOffset = 7;  // the pointer's distance from the callout's left edge
};

// `control` is the control's rectangle relative to its window.
THintPlacement PlaceHint(const QRectF& control, const QSizeF& callout, const QSizeF& window);

}  // namespace zr::core::windows
