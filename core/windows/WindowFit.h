// Keeping a window on its screen: one larger than the screen's free area
// (panels aside) is shrunk to it, its minimum size relaxed as far as needed,
// and one partly off the area is moved onto it.
#pragma once

class QRect;
class QWidget;

namespace zr::core::windows {

// For a top-level window about to be shown; its frame counts where there is
// one. True when the window had to shrink (it is then centred on the area).
bool FitToScreen(QWidget* window);
// The same on the free area `available` (a screen's, or a test's).
bool FitToArea(QWidget* window, const QRect& available);

}  // namespace zr::core::windows
