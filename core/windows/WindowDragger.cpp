// Window dragging by the background. The dragger watches the application:
// a press reaches an attached window only when no control under the pointer
// took it, and the moves that follow go to the control under the press.
#include "core/windows/WindowDragger.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zr::core::windows {
namespace {
constexpr auto kDraggerProperty = "zrDragger";

QPoint GlobalPoint(const QMouseEvent& event) {
  return event.globalPosition().toPoint();
}
}  // namespace

TWindowDragger::TWindowDragger(QObject* parent, TSystemMove systemMove)
    : QObject(parent), systemMove_(std::move(systemMove)) {
  if (!systemMove_) systemMove_ = [](QWindow& window) { return window.startSystemMove(); };
}

TWindowDragger::~TWindowDragger() {
  if (watchingApplication_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
}

void TWindowDragger::Attach(QWidget* window) {
  if (!window || IsAttached(window)) return;
  window->setProperty(kDraggerProperty, QVariant::fromValue<QObject*>(this));
  if (!watchingApplication_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    watchingApplication_ = true;
  }
}

bool TWindowDragger::IsAttached(const QObject* window) const {
  return window && window->isWidgetType() &&
         window->property(kDraggerProperty).value<QObject*>() == this;
}

// Only what reaches widgets: the window's own dispatch (which control has
// the pointer, enter and leave) runs as usual.
bool TWindowDragger::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto& press = static_cast<const QMouseEvent&>(*event);
      if (press.button() != Qt::LeftButton || !IsAttached(watched)) return false;
      Begin(static_cast<QWidget*>(watched), press);
      return true;
    }
    case QEvent::MouseMove:
      return window_ && Moved(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
      return window_ && Released();
    default:
      return false;
  }
}

void TWindowDragger::Begin(QWidget* window, const QMouseEvent& press) {
  window_ = window;
  stage_ = TStage::Pressed;
  pressAt_ = GlobalPoint(press);
  grabOffset_ = pressAt_ - window->pos();
}

bool TWindowDragger::Moved(const QMouseEvent& move) {
  // The release went elsewhere (to the window manager, or outside).
  if (!(move.buttons() & Qt::LeftButton)) {
    Stop();
    return false;
  }
  const QPoint at = GlobalPoint(move);
  if (stage_ == TStage::Pressed) {
    if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return true;
    // The window catches up with the pointer first: the window manager's
    // move keeps the pointer where it is on the window, which must be the
    // point pressed.
    window_->move(at - grabOffset_);
    QWindow* handle = window_->windowHandle();
    if (handle && systemMove_(*handle)) {
      stage_ = TStage::SystemMove;
      return true;
    }
    stage_ = TStage::Moving;
  }
  // Moves still arriving after the platform took the drag mean it did not
  // move the window (a display without a window manager): move it here.
  stage_ = TStage::Moving;
  window_->move(at - grabOffset_);
  return true;
}

// After a drag the release is not a click on what lies under the pointer.
bool TWindowDragger::Released() {
  const bool dragged = stage_ != TStage::Pressed;
  Stop();
  return dragged;
}

void TWindowDragger::Stop() {
  window_.clear();
  stage_ = TStage::Pressed;
}

}  // namespace zr::core::windows
