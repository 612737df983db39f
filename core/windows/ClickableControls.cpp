// The click is sent as a press and a release at the control's centre, the
// events its own handlers (event filters or overrides) already answer.
#include "core/windows/ClickableControls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace zr::core::windows {
namespace {

bool PressKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  return mods == Qt::NoModifier &&
         (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

void Click(QWidget* control) {
  const QPointF at = QRectF(control->rect()).center();
  const QPointF global = control->mapToGlobal(at);
  const QPointer<QWidget> alive(control);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(control, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(control, &release);
}

// Set on the controls made Tab stops here, so that a control whose hand goes
// away (it no longer takes clicks) leaves the Tab order again.
constexpr auto kReachedProperty = "zrClickReached";

void Reachable(QWidget* widget) {
  const bool reached = widget->property(kReachedProperty).toBool();
  const bool clickable = IsClickableControl(widget);
  // Tab only: a click keeps the keyboard where the user was typing.
  if (clickable && !reached && widget->focusPolicy() == Qt::NoFocus) {
    widget->setFocusPolicy(Qt::TabFocus);
    widget->setProperty(kReachedProperty, true);
  } else if (!clickable && reached) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setProperty(kReachedProperty, QVariant());
  }
}

class TClickableControls final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::CursorChange:
        Reachable(widget);
        return false;
      case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!widget->hasFocus() || !PressKey(key) || !IsClickableControl(widget)) return false;
        if (!key.isAutoRepeat()) Click(widget);  // a held key clicks once
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

bool IsClickableControl(const QWidget* widget) {
  if (!widget || widget->isWindow() || !widget->testAttribute(Qt::WA_SetCursor) ||
      widget->cursor().shape() != Qt::PointingHandCursor)
    return false;
  return !qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QLineEdit*>(widget) &&
         !qobject_cast<const QAbstractScrollArea*>(widget) &&
         !qobject_cast<const QAbstractSpinBox*>(widget) && !qobject_cast<const QComboBox*>(widget);
}

void MarkClickable(QWidget* control) {
  if (control && !control->testAttribute(Qt::WA_SetCursor))
    control->setCursor(Qt::PointingHandCursor);
}

QObject* ReachClickableControls(QCoreApplication& app) {
  auto* watcher = new TClickableControls(&app);
  app.installEventFilter(watcher);
  return watcher;
}

}  // namespace zr::core::windows
