// Placing and stacking top-level windows as a window manager would, so that
// the program behaves the same on a desktop without one: a window that its
// code did not place opens centred over its parent window, else over the
// screen; a shown window comes up on top; a modal window stays above the
// windows shown after it, so it never hides behind the window it blocks.
#pragma once

#include <QObject>
#include <functional>

class QApplication;
class QWidget;

namespace zr::core::windows {

class TWindowPlacement final : public QObject {
  Q_OBJECT

 public:
  // `raise` brings a window to the top (QWidget::raise by default; tests record it).
  explicit TWindowPlacement(std::function<void(QWidget*)> raise = {}, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Shown(QWidget* window);
  void KeepModalsAbove(QWidget* shown);

  std::function<void(QWidget*)> raise_;
};

// Watches every window of the application from now on.
void InstallWindowPlacement(QApplication& app);

}  // namespace zr::core::windows
