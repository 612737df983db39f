// Windows and panels that go away when the user's keyboard leaves them. A
// move of the window (the window manager's or our dragger's) holds the
// keyboard only while it lasts, so it is not a loss.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace zr::core::windows {

// Both return the watch, a child of the watched widget: deleting it ends
// the watch.

// Runs `lost` when `window` loses the keyboard to another window of ours, or
// to no window of ours and does not get it back once a move of it ended.
QObject* OnKeyboardLoss(QWidget* window, std::function<void()> lost);

// The same for a control inside a window (the edit of a panel that hides):
// the focus going to another control of its window is a loss at once. The
// window is the control's at the time, as such panels change windows.
QObject* OnFocusLoss(QWidget* control, std::function<void()> lost);

}  // namespace zr::core::windows
