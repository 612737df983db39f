// Window dragging by the background.
#include "core/windows/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zr::core::windows {
namespace {
constexpr auto kDraggerProperty = "zrDragger";
}

TWindowDragger::TWindowDragger(QObject* parent) : QObject(parent) {}

void TWindowDragger::Attach(QWidget* window) {
  if (!window || IsAttached(window)) return;
  window->setProperty(kDraggerProperty, QVariant::fromValue<QObject*>(this));
  window->installEventFilter(this);
}

bool TWindowDragger::IsAttached(const QWidget* window) const {
  return window && window->property(kDraggerProperty).value<QObject*>() == this;
}

bool TWindowDragger::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton) return false;
      // The platform moves the window itself where it can.
      if (window->windowHandle() && window->windowHandle()->startSystemMove()) return true;
      dragged_ = window;
      grabOffset_ = press->globalPosition().toPoint() - window->frameGeometry().topLeft();
      return true;
    }
    case QEvent::MouseMove:
      if (dragged_ == window) {
        window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grabOffset_);
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease:
      if (dragged_ == window) dragged_.clear();
      return false;
    default:
      return false;
  }
}

}  // namespace zr::core::windows
