// Clicks on the page's labels and frames.
#include "social/page/windows/PageClicks.h"

#include <QMouseEvent>
#include <QWidget>

#include "core/home/windows/Swallowed.h"
#include "core/windows/ClickableControls.h"

namespace zr::social::page {

void TPageClicks::On(QWidget* control, std::function<void()> handler) {
  if (!control) return;
  handlers_[control] = std::move(handler);
  core::windows::MarkClickable(control);
  control->installEventFilter(this);
  connect(control, &QObject::destroyed, this, [this](QObject* gone) { handlers_.erase(gone); });
}

bool TPageClicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* control = qobject_cast<QWidget*>(watched);
  const auto found = handlers_.find(watched);
  if (found == handlers_.end() || mouse->button() != Qt::LeftButton || !control ||
      !control->rect().contains(mouse->position().toPoint()))
    return QObject::eventFilter(watched, event);
  // A copy: the handler may replace itself.
  const std::function<void()> handler = found->second;
  core::home::Swallowed(handler);
  return true;
}

}  // namespace zr::social::page
