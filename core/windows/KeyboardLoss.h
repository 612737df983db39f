// Windows and panels that go away when the user's keyboard leaves them. A
// move of the window (the window manager's or our dragger's) holds the
// keyboard only while it lasts, so it is not a loss.
#pragma once

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace zr::core::windows {

// When a watch looks again at a window left without the keyboard. The
// program's watches wait a short while on the event loop; a test decides
// when the while is over, so a slow machine cannot end it early.
class TLossSettle {
 public:
  virtual ~TLossSettle() = default;
  // Runs `look` once when the while is over; starting again restarts it.
  virtual void Start(std::function<void()> look) = 0;
  virtual void Stop() = 0;
};

// Both return the watch, a child of the watched widget: deleting it ends
// the watch.

// Runs `lost` when `window` loses the keyboard to another window of ours, or
// to no window of ours and does not get it back once a move of it ended.
QObject* OnKeyboardLoss(QWidget* window, std::function<void()> lost,
                        std::unique_ptr<TLossSettle> settle = nullptr);

// The same for a control inside a window (the edit of a panel that hides):
// the focus going to another control of its window is a loss at once. The
// window is the control's at the time, as such panels change windows.
QObject* OnFocusLoss(QWidget* control, std::function<void()> lost,
                     std::unique_ptr<TLossSettle> settle = nullptr);

}  // namespace zr::core::windows
