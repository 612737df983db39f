// A panel laid over a window's body (the picture viewer over the social
// page, a pop-up list) that shows over the control with the keyboard takes
// the keyboard in, and gives it back when it hides: no key goes to a control
// no one sees. A pop-up panel gives it back by its own rule.
#pragma once

class QObject;
class QWidget;

namespace zr::core::windows {

// `panel`, shown over the control with the keyboard, takes it in now.
// Answers the control it took it from; null when the keyboard stays.
QWidget* TakeKeyboardIn(QWidget* panel);

// Watches every window's panels from now on; owned by `owner`.
void WatchOverlays(QObject* owner);

}  // namespace zr::core::windows
