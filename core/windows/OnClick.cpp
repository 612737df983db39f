// The filter sits on the control itself (and on the viewport of a list), so a
// release on a plain child label, which ignores it, reaches the filter too.
#include "core/windows/OnClick.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <utility>

namespace zr::core::windows {
namespace {

bool IsEnter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool Unmodified(const QKeyEvent& key) {
  return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

TClickRehearsal* rehearsal = nullptr;

// Runs a copy: the handler may close the window and with it the control and
// this filter.
bool Run(const QWidget* control, std::function<void()> handler, QEvent* event) {
  event->accept();
  if (rehearsal)
    rehearsal->Count(control);
  else
    handler();
  return true;
}

class TClickFilter final : public QObject {
 public:
  explicit TClickFilter(QWidget* control)
      : QObject(control), control_(control), policy_(control->focusPolicy()) {
    if (control->testAttribute(Qt::WA_SetCursor)) cursor_ = control->cursor();
    // Tab only: a pointer click keeps the keyboard where the user was typing.
    control->setFocusPolicy(Qt::FocusPolicy(policy_ | Qt::TabFocus));
    control->installEventFilter(this);
    if (auto* list = qobject_cast<QAbstractScrollArea*>(control))
      list->viewport()->installEventFilter(this);
  }

  // Gone at once for HasClickHandler, deleted later: this may be running the
  // handler that takes the click away.
  void Detach() {
    control_->setFocusPolicy(policy_);
    control_->removeEventFilter(this);
    if (auto* list = qobject_cast<QAbstractScrollArea*>(control_))
      list->viewport()->removeEventFilter(this);
    setParent(nullptr);
    deleteLater();
  }

  void RestoreCursor() {
    if (cursor_)
      control_->setCursor(*cursor_);
    else
      control_->unsetCursor();
  }

  std::function<void()> Click;
  std::function<void()> DoubleClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        return Released(static_cast<QWidget*>(watched), static_cast<QMouseEvent&>(*event));
      case QEvent::MouseButtonDblClick:
        return DoubleClicked(static_cast<QMouseEvent&>(*event));
      case QEvent::KeyPress:
        return watched == control_ && KeyPressed(static_cast<QKeyEvent&>(*event));
      default:
        return false;
    }
  }

 private:
  bool Released(QWidget* watched, QMouseEvent& mouse) {
    if (!Click || mouse.button() != Qt::LeftButton || !control_->isEnabled() ||
        !watched->rect().contains(mouse.position().toPoint()))
      return false;
    return Run(control_, Click, &mouse);
  }

  bool DoubleClicked(QMouseEvent& mouse) {
    if (!DoubleClick || mouse.button() != Qt::LeftButton || !control_->isEnabled()) return false;
    return Run(control_, DoubleClick, &mouse);
  }

  bool KeyPressed(QKeyEvent& key) {
    if (!control_->hasFocus() || !Unmodified(key)) return false;
    // A row that opens on a double click opens on Enter; Space stays the row's.
    const std::function<void()>& handler =
        IsEnter(key.key()) ? (DoubleClick ? DoubleClick : Click)
                           : (key.key() == Qt::Key_Space ? Click : std::function<void()>());
    if (!handler) return false;
    if (key.isAutoRepeat()) return true;  // a held key clicks once
    return Run(control_, handler, &key);
  }

  QWidget* control_;
  Qt::FocusPolicy policy_;
  std::optional<QCursor> cursor_;
};

TClickFilter* FilterOf(const QWidget* control) {
  for (QObject* child : control->children())
    if (auto* filter = dynamic_cast<TClickFilter*>(child)) return filter;
  return nullptr;
}

// Finds or makes the control's filter; an empty one goes away with its marks.
void Set(QWidget* control, std::function<void()> TClickFilter::*slot,
         std::function<void()> handler) {
  if (!control) return;
  TClickFilter* filter = FilterOf(control);
  if (!filter && !handler) return;
  if (!filter) filter = new TClickFilter(control);
  filter->*slot = std::move(handler);
  if (filter->Click)
    control->setCursor(Qt::PointingHandCursor);
  else
    filter->RestoreCursor();
  if (!filter->Click && !filter->DoubleClick) filter->Detach();
}

}  // namespace

void OnClick(QWidget* control, std::function<void()> handler) {
  Set(control, &TClickFilter::Click, std::move(handler));
}

void OnDoubleClick(QWidget* control, std::function<void()> handler) {
  Set(control, &TClickFilter::DoubleClick, std::move(handler));
}

void OnClickAsOne(QWidget* stop, QWidget* part, const std::function<void()>& handler) {
  OnClick(stop, handler);
  OnClick(part, handler);
  if (part) part->setFocusProxy(handler ? stop : nullptr);
}

bool HasClickHandler(const QWidget* control) {
  return control && FilterOf(control);
}

TClickRehearsal::TClickRehearsal() {
  rehearsal = this;
}

TClickRehearsal::~TClickRehearsal() {
  rehearsal = nullptr;
}

int TClickRehearsal::Clicks(const QWidget* control) const {
  const auto found = clicks_.find(control);
  return found == clicks_.end() ? 0 : found->second;
}

}  // namespace zr::core::windows
