// A horizontal strip inside a vertically scrolling page: the vertical wheel
// scrolls the page (the user is reading down it), a horizontal wheel or
// Shift+wheel scrolls the strip.
#pragma once

class QAbstractScrollArea;

namespace zr::core::windows {

// For the strip's life; without a scroll area around it, a vertical wheel
// keeps its usual effect.
void RouteStripWheel(QAbstractScrollArea* strip);

}  // namespace zr::core::windows
