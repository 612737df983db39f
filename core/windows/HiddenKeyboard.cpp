// The look waits for the turn's own code: a window may give the keyboard to
// a control of a panel it shows right after.
#include "core/windows/HiddenKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "core/windows/FocusWalk.h"
#include "core/windows/KeyboardMover.h"

namespace zr::core::windows {
namespace {

// The first stop of the nearest shown panel holding `control`.
QWidget* FirstShownControlAround(const QWidget* control) {
  for (QWidget* panel = control->parentWidget(); panel;
       panel = panel->isWindow() ? nullptr : panel->parentWidget())
    if (panel->isVisible())
      if (QWidget* first = FirstControlIn(panel)) return first;
  return nullptr;
}

void PassOn(QWidget* control) {
  if (!control->hasFocus() || control->isVisible()) return;
  if (QWidget* first = FirstShownControlAround(control)) GiveKeyboard(first, Qt::OtherFocusReason);
}

class THiddenKeyboard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType() || MoverMoving()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->isWindow() || control->isVisible()) return false;
    QMetaObject::invokeMethod(
        this,
        [control = QPointer<QWidget>(control)] {
          if (control) PassOn(control);
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

void WatchHiddenKeyboard(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new THiddenKeyboard(owner));
}

}  // namespace zr::core::windows
