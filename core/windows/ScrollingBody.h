// A window body that scrolls when the window is shorter or narrower than it,
// so the rows outside it (the buttons) stay on the screen.
#pragma once

class QBoxLayout;
class QScrollArea;
class QSize;
class QWidget;

namespace zr::core::windows {

// Puts `body` into a frameless scroll area that takes its place (and stretch)
// in its parent's layout; with room, the body fills the area as before.
QScrollArea* ScrollBody(QWidget* body);
// The same for `count` items of `layout` from `first` on, gathered into one
// body that takes their place with all the stretch.
QScrollArea* ScrollBody(QBoxLayout* layout, int first, int count);
// A multi-line box its layout would squeeze below two lines reads as a
// one-line field: each box in a layout of `window` needs two lines at least.
void KeepTwoLines(QWidget* window);
// For a window about to take the size `client`: when its layout would be
// squeezed below what its controls need, the rows between its header and its
// button rows become a scrolling body. Null when it fits, or has no such rows.
QScrollArea* ScrollSqueezedBody(QWidget* window, const QSize& client);

}  // namespace zr::core::windows
