// Placing and stacking top-level windows as a window manager would, so that
// the program behaves the same on a desktop without one: a window that its
// code did not place opens centred over its parent window, else over the
// screen (a dialog at each showing, another window the first time), and
// stays there while its size settles; stacking and the keyboard follow
// TWindowStacking.
#pragma once

#include <QObject>

#include "core/windows/WindowStacking.h"

class QApplication;
class QWidget;

namespace zr::core::windows {

class TWindowPlacement final : public QObject {
  Q_OBJECT

 public:
  // `raise` brings a window to the top, `activate` gives it the keyboard
  // (QWidget::raise and activateWindow by default; tests record them).
  explicit TWindowPlacement(TWindowStacking::TWindowAction raise = {},
                            TWindowStacking::TWindowAction activate = {},
                            QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Shown(QWidget* window);
  // Stacks the window once it is shown, wherever it was placed.
  void ShownPlaced(QWidget* window);

  TWindowStacking stacking_;
};

// Watches every window of the application from now on, and keeps the order
// in which they came to the front (TWindowOrder).
void InstallWindowPlacement(QApplication& app);

// The window opens in the middle of the screen's free area each time it is
// shown, not over the window that opened it.
void CentreOnScreenWhenShown(QWidget* window);

// A button that shows a modeless window hides it when it is already shown.
void ShowOrHide(QWidget* window);

}  // namespace zr::core::windows
