// A window body that scrolls when the window is shorter or narrower than it,
// so the rows outside it (the buttons) stay on the screen.
#pragma once

class QBoxLayout;
class QScrollArea;
class QWidget;

namespace zr::core::windows {

// Puts `body` into a frameless scroll area that takes its place (and stretch)
// in its parent's layout; with room, the body fills the area as before.
QScrollArea* ScrollBody(QWidget* body);
// The same for `count` items of `layout` from `first` on, gathered into one
// body that takes their place with all the stretch.
QScrollArea* ScrollBody(QBoxLayout* layout, int first, int count);

}  // namespace zr::core::windows
