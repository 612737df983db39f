// Which top-level window is in front and has the keyboard, kept the same with
// or without a window manager: the window just shown comes up and takes the
// keyboard, unless an open modal window keeps it from input; then those modal
// windows go back above it, in the order they were opened. When the window
// with the keyboard closes, the front modal window, else the window it was
// opened from, else the last one opened, comes back and takes the keyboard.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace zr::core::windows {

class TWindowStacking final {
 public:
  using TWindowAction = std::function<void(QWidget*)>;
  // `raise` and `activate` default to QWidget::raise and activateWindow
  // (tests record them).
  TWindowStacking(TWindowAction raise, TWindowAction activate);

  // On the show event, before the window is mapped: remembers its opener and
  // its place among the modal windows.
  void Showing(QWidget* window);
  // Once shown: stacks it and gives the keyboard.
  void Stack(QWidget* shown);
  // On the hide event.
  void Hidden(QWidget* window);

 private:
  struct TShown {
    QPointer<QWidget> Window;
    // The window that had the keyboard when this one opened.
    QPointer<QWidget> Opener;
  };

  QPointer<QWidget> Forget(const QWidget* window);
  // The open modal windows that keep the window from input, the oldest first.
  std::vector<QWidget*> BlockingModals(const QWidget* window) const;
  QWidget* Successor(QWidget* opener) const;
  void GiveKeyboard(QWidget* window);
  bool HasKeyboard(const QWidget* window) const;

  TWindowAction raise_;
  TWindowAction activate_;
  // Open windows in the order they were shown, the oldest first.
  std::vector<TShown> shown_;
  // The window last given the keyboard; it may not have arrived yet.
  QPointer<QWidget> handedTo_;
};

}  // namespace zr::core::windows
