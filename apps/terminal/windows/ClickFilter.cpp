// A handled click stops at its widget, so nested clickable parts run once.
#include "apps/terminal/windows/ClickFilter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include "core/windows/ClickableControls.h"

namespace zr::apps::terminal {
namespace {

class TClickFilter final : public QObject {
 public:
  TClickFilter(QWidget* widget, std::function<void()> action)
      : QObject(widget), widget_(widget), action_(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::MouseButtonRelease) {
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      action_();
      return true;  // handled here: the enclosing row must not run it again
    }
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> action_;
};

}  // namespace

void OnClick(QWidget* widget, std::function<void()> action) {
  core::windows::MarkClickable(widget);
  widget->installEventFilter(new TClickFilter(widget, std::move(action)));
}

}  // namespace zr::apps::terminal
