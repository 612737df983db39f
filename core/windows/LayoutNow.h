// A panel sized by hand inside a layout (a feed that stacks its own rows):
// the controls under it and the boxes around it take their places at once,
// not on the loop's next turn, so nothing lies over its rows meanwhile.
#pragma once

class QWidget;

namespace zr::core::windows {

// Lays out the panels that hold `resized`, from its parent out to its window,
// a box that scrolls it growing with it.
void LayOutAroundNow(QWidget* resized);

}  // namespace zr::core::windows
