// Lets a window be dragged by pressing on its background (frameless windows
// have no title bar to drag). A press that no control took reaches the
// window; moving past the drag distance then moves the window, so a plain
// click on a clickable panel stays a click.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QMouseEvent;
class QWidget;
class QWindow;

namespace zr::core::windows {

// True on a window while the dragger moves it (or the window manager does,
// at its request).
inline constexpr char kWindowMovingProperty[] = "zrMoving";

class TWindowDragger final : public QObject {
  Q_OBJECT

 public:
  // Hands the move to the platform (the window manager); true when it took it.
  using TSystemMove = std::function<bool(QWindow&)>;

  explicit TWindowDragger(QObject* parent = nullptr, TSystemMove systemMove = {});
  ~TWindowDragger() override;

  // Installs the drag on a window once; a second call changes nothing.
  void Attach(QWidget* window);
  bool IsAttached(const QObject* window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class TStage { Pressed, SystemMove, Moving };

  void Begin(QWidget* window, const QMouseEvent& press);
  bool Moved(const QMouseEvent& move);
  bool Released();
  void Stop();

  TSystemMove systemMove_;
  bool watchingApplication_ = false;
  QPointer<QWidget> window_;  // the window being dragged, between press and release
  TStage stage_ = TStage::Pressed;
  QPoint pressAt_;
  QPoint grabOffset_;  // from the window's top-left corner to the pointer
};

}  // namespace zr::core::windows
