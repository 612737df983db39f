// A panel laid by hand over a window's body (the picture viewer over the
// social page) that shows over the control with the keyboard takes the
// keyboard in, and gives it back when it hides: no key goes to a control no
// one sees.
#pragma once

class QObject;

namespace zr::core::windows {

// Watches every window's panels from now on; owned by `owner`.
void WatchOverlays(QObject* owner);

}  // namespace zr::core::windows
