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
#include <algorithm>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

bool scrollingToKeyboard = false;
// Counts the scrolls made for the keyboard, to tell them from the user's.
int bringings = 0;

// Set on the control that had the keyboard, scrolled out of view, when its
// window went to the back.
constexpr char kLeftOutOfView[] = "zrKeyboardLeftOutOfView";
// Set on the control with the keyboard that a scroll, not the program's
// layout, left partly or wholly out of view.
constexpr char kScrolledAway[] = "zrKeyboardScrolledAway";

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

// The boxes that scroll `control`, the innermost first.
QList<QScrollArea*> BoxesRound(const QWidget* control) {
  QList<QScrollArea*> boxes;
  for (QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (auto* box = qobject_cast<QScrollArea*>(p);
        box && box->widget() && box->widget()->isAncestorOf(control))
      boxes << box;
  return boxes;
}

// Its mark shown whole in every box round it; one larger than a box fills it.
bool WhollyInView(const QWidget* control) {
  for (const QScrollArea* box : BoxesRound(control)) {
    const QRect at(control->mapTo(box->viewport(), QPoint()), control->size());
    const QRect room = box->viewport()->rect();
    const QRect seen = room & at;
    if (seen.width() < std::min(at.width(), room.width()) ||
        seen.height() < std::min(at.height(), room.height()))
      return false;
  }
  return true;
}

// How each box round the control is laid out, and where it is scrolled to:
// the wheel moves only the contents, a list growing above moves the control
// in them, a panel shown grows them.
struct TBoxState {
  QPoint Place;
  QSize Contents, Room;
  QPoint Scrolled;
  bool SameLayout(const TBoxState& o) const {
    return Place == o.Place && Contents == o.Contents && Room == o.Room;
  }
};

QList<TBoxState> StatesOfBoxes(const QWidget* control) {
  QList<TBoxState> states;
  for (const QScrollArea* box : BoxesRound(control))
    states << TBoxState{control->mapTo(box->widget(), QPoint()), box->widget()->size(),
                        box->viewport()->size(), box->widget()->pos()};
  return states;
}

bool SameLayout(const QList<TBoxState>& a, const QList<TBoxState>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!a[i].SameLayout(b[i])) return false;
  return true;
}

// What of the box's contents the control shows with: the whole control with
// some room round it where the box has the room.
QRect WithRoom(const QScrollArea* box, const QWidget* control) {
  constexpr int kRoom = 50;
  const QRect at(control->mapTo(box->widget(), QPoint()), control->size());
  const QSize room = box->viewport()->size();
  const int dx = std::max(0, std::min(kRoom, (room.width() - at.width()) / 2));
  const int dy = std::max(0, std::min(kRoom, (room.height() - at.height()) / 2));
  return at.adjusted(-dx, -dy, dx, dy);
}

bool LargerThan(const QScrollArea* box, const QWidget* control) {
  const QSize room = box->viewport()->size();
  return control->width() > room.width() || control->height() > room.height();
}

// In view: its rectangle inside what the box shows, however near an edge.
bool ShownWholeIn(const QScrollArea* box, const QWidget* control) {
  const QRect at(control->mapTo(box->viewport(), QPoint()), control->size());
  return box->viewport()->rect().contains(at);
}

// The whole control with its room where the box has the room; a control
// larger than the box shows its caret, as Qt's own scroll does.
void ShowWhole(QScrollArea* box, QWidget* control) {
  if (LargerThan(box, control)) {
    box->ensureWidgetVisible(control);
    return;
  }
  const QRect shown = WithRoom(box, control);
  box->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2, shown.height() / 2);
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
    if (!windowTurn) control->setProperty(kScrolledAway, false);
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

  // A control with the keyboard that the layout moved or cut (a reply added
  // above its edit, a panel shown, the edit grown as typed into) comes whole
  // into view; one that a scroll of the user's left out of it stays there.
  void Follow() {
    QWidget* control = QApplication::focusWidget();
    if (!control || !control->isVisible()) {
      followed_.clear();
      return;
    }
    QList<TBoxState> states = StatesOfBoxes(control);
    if (followed_ == control && !SameLayout(states, states_)) {
      if (!control->property(kScrolledAway).toBool() && !WhollyInView(control)) {
        BringIntoView(control);
        states = StatesOfBoxes(control);
      }
    } else if (followed_ == control && bringings == bringings_ && ScrolledSince(states)) {
      control->setProperty(kScrolledAway, !WhollyInView(control));
    }
    followed_ = control;
    states_ = states;
    bringings_ = bringings;
  }

  bool ScrolledSince(const QList<TBoxState>& states) const {
    for (qsizetype i = 0; i < states.size(); ++i)
      if (states[i].Scrolled != states_[i].Scrolled) return true;
    return false;
  }

  bool following_ = false;
  QPointer<QWidget> followed_;
  QList<TBoxState> states_;
  int bringings_ = 0;
};

}  // namespace

void BringIntoView(QWidget* control) {
  const QPointer<QWidget> guard(control);
  scrollingToKeyboard = true;
  for (QScrollArea* box : BoxesRound(control)) {
    if (!guard) break;
    const QPoint before = box->widget()->pos();
    ShowWhole(box, control);
    if (box->widget()->pos() != before) ++bringings;
  }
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

bool ShowsWithoutScrolling(const QWidget* control) {
  for (const QScrollArea* box : BoxesRound(control)) {
    const QRect seen(-box->widget()->pos(), box->viewport()->size());
    const QRect at(control->mapTo(box->widget(), QPoint()), control->size());
    // One larger than the box shows from its top, where its caret starts.
    if (LargerThan(box, control) ? !seen.contains(at.topLeft()) : !ShownWholeIn(box, control))
      return false;
  }
  return true;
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
