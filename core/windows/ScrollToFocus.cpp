// One watch for the whole program, so that no window scrolls its own way.
// A click shows what was clicked, and a window coming back keeps the place
// its user scrolled to: neither scrolls.
#include "core/windows/ScrollToFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

bool scrollingToKeyboard = false;

// Set on the control that had the keyboard, scrolled out of view, when its
// window went to the back.
constexpr char kLeftOutOfView[] = "zrKeyboardLeftOutOfView";

// Scrolled out of some box round it, by the place alone: true of a control in
// a hidden window too.
bool OutOfView(const QWidget* control) {
  for (const QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    const auto* box = qobject_cast<const QScrollArea*>(p);
    if (!box || !box->widget() || !box->widget()->isAncestorOf(control)) continue;
    const QRect at(control->mapTo(box->viewport(), QPoint()), control->size());
    if (!box->viewport()->rect().intersects(at)) return true;
  }
  return false;
}

// Where the control stands in the contents of each box round it: the wheel
// moves the contents, a list growing above moves the control in them.
QList<QPoint> PlacesInBoxes(const QWidget* control) {
  QList<QPoint> places;
  for (const QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (const auto* box = qobject_cast<const QScrollArea*>(p);
        box && box->widget() && box->widget()->isAncestorOf(control))
      places << control->mapTo(box->widget(), QPoint());
  return places;
}

bool Scrolls(Qt::FocusReason reason) {
  return reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
         reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

class TScrollToFocus final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key typed into a control the wheel has scrolled away shows where it lands.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
      auto* control = static_cast<QWidget*>(watched);
      if (control->visibleRegion().isEmpty()) BringIntoView(control);
      return false;
    }
    if (Reshapes(event->type()) && watched->isWidgetType()) {
      const QWidget* focused = QApplication::focusWidget();
      if (focused && static_cast<QWidget*>(watched)->window() == focused->window()) FollowSoon();
      return false;
    }
    const bool focusOut = event->type() == QEvent::FocusOut;
    if ((!focusOut && event->type() != QEvent::FocusIn) || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    const bool windowTurn = reason == Qt::ActiveWindowFocusReason;
    if (focusOut) {
      control->setProperty(kLeftOutOfView, windowTurn && OutOfView(control));
      return false;
    }
    if (control->hasFocus()) FollowSoon();  // where it stands, to tell a push later
    // A window coming back keeps the place its user scrolled to, away from the
    // keyboard; a keyboard that moved meanwhile (its control hid), or whose
    // control a longer list pushed away, is followed as a Tab's would be.
    if (!control->hasFocus() ||
        (windowTurn ? control->property(kLeftOutOfView).toBool() : !Scrolls(reason)))
      return false;
    BringIntoView(control);
    // A row built a moment ago has its place only once its layout ran.
    QTimer::singleShot(0, control, [control] {
      if (control->hasFocus()) BringIntoView(control);
    });
    return false;
  }

 private:
  static bool Reshapes(QEvent::Type type) {
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
           type == QEvent::Hide;
  }

  // Once, after the changes of this turn of the event loop.
  void FollowSoon() {
    if (following_) return;
    following_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          following_ = false;
          Follow();
        },
        Qt::QueuedConnection);
  }

  // A control in sight that the layout pushed out of it (a reply added above
  // its edit) is followed; one the user's wheel left stays where it is.
  void Follow() {
    QWidget* control = QApplication::focusWidget();
    if (!control || !control->isVisible()) {
      followed_.clear();
      return;
    }
    const QList<QPoint> places = PlacesInBoxes(control);
    const bool pushedAway = followed_ == control && places != places_ && inView_;
    if (pushedAway && OutOfView(control)) BringIntoView(control);
    followed_ = control;
    places_ = places;
    inView_ = !OutOfView(control);
  }

  bool following_ = false;
  QPointer<QWidget> followed_;
  QList<QPoint> places_;
  bool inView_ = false;
};

}  // namespace

void BringIntoView(QWidget* control) {
  const QPointer<QWidget> guard(control);
  scrollingToKeyboard = true;
  for (QWidget* p = control->parentWidget(); guard && p && !p->isWindow(); p = p->parentWidget())
    if (auto* box = qobject_cast<QScrollArea*>(p)) box->ensureWidgetVisible(control);
  scrollingToKeyboard = false;
}

namespace {

void LeaveNoKeyboardOutOfSight(QAbstractScrollArea* box) {
  QWidget* focused = box->window()->focusWidget();
  auto* area = qobject_cast<QScrollArea*>(box);
  if (!focused || !focused->isVisible() || !box->isAncestorOf(focused) ||
      !focused->visibleRegion().isEmpty() || !area || !area->widget())
    return;
  if (QWidget* first = FirstControlIn(area->widget())) GiveKeyboard(first, Qt::OtherFocusReason);
}

}  // namespace

void ScrollToTop(QAbstractScrollArea* box) {
  box->verticalScrollBar()->setValue(0);
  LeaveNoKeyboardOutOfSight(box);
  // A panel shown just before pushes the rest down only once its layout ran.
  QTimer::singleShot(0, box, [box] { LeaveNoKeyboardOutOfSight(box); });
}

bool PassesKeyboardOn(QWidget* box) {
  const auto* area = qobject_cast<const QScrollArea*>(box);
  return area && area->widget() && FirstControlIn(area->widget());
}

bool ScrollingToKeyboard() {
  return scrollingToKeyboard;
}

void WatchScrollToFocus(QObject* owner) {
  QCoreApplication::instance()->installEventFilter(new TScrollToFocus(owner));
}

}  // namespace zr::core::windows
