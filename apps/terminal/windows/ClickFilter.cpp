// The filter passes the event on, so the widget keeps its own handling.
#include "apps/terminal/windows/ClickFilter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace zr::apps::terminal {
namespace {

class TClickFilter final : public QObject {
 public:
  TClickFilter(QWidget* widget, std::function<void()> action)
      : QObject(widget), widget_(widget), action_(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && widget_->rect().contains(mouse->position().toPoint()))
        action_();
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> action_;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> action) {
  widget->installEventFilter(new TClickFilter(widget, std::move(action)));
}

}  // namespace zr::apps::terminal
