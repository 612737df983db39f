#include "core/windows/FocusWalk.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "core/windows/ButtonGroups.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"

namespace zr::core::windows {
namespace {

bool TakesTab(const QWidget* w, const QWidget* window) {
  return w->window() == window && IsTabStop(w);
}

// What a walk visits: `within` (when given) and, unless `inside`, nothing
// inside the control it starts from.
struct TWalk {
  QWidget* From;
  bool Forward;
  const QWidget* Within;
  bool Inside;
  bool Skips(const QWidget* w) const {
    return (!Inside && From->isAncestorOf(w)) || (Within && !Within->isAncestorOf(w));
  }
};

// A container that follows its layout, met on the chain from outside it,
// stands for its stops there: its first (backwards, last) in layout order.
QWidget* EnteredAt(QWidget* container, const TWalk& walk) {
  QList<QWidget*> stops = StopsInLayoutOrder(container);
  stops.removeIf([&walk](const QWidget* w) { return walk.Skips(w); });
  return stops.isEmpty() ? nullptr : walk.Forward ? stops.first() : stops.last();
}

// Qt's own order: the focus chain, with the layout-ordered containers met as
// one place each, where the container itself stands.
QWidget* NextInChain(const TWalk& walk) {
  QWidget* from = walk.From;
  const QWidget* window = from->window();
  const QWidget* home = LayoutContainerOf(from);
  for (QWidget* w = walk.Forward ? from->nextInFocusChain() : from->previousInFocusChain();
       w && w != from; w = walk.Forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (walk.Skips(w)) continue;
    if (QWidget* container = LayoutContainerOf(w); container && container != home) {
      if (QWidget* entered = w == container ? EnteredAt(container, walk) : nullptr) return entered;
      continue;
    }
    if (TakesTab(w, window)) return w;
  }
  return nullptr;
}

// The stops of `container` the walk may visit; `placed` as in StopsInLayoutOrder.
QList<QWidget*> WalkedStops(QWidget* container, const TWalk& walk, const QWidget* placed) {
  QList<QWidget*> stops = StopsInLayoutOrder(container, placed);
  if (walk.Within)
    stops.removeIf([&walk](const QWidget* w) { return !walk.Within->isAncestorOf(w); });
  return stops;
}

// Inside a container that follows its layout; leaving it, Qt's order again.
QWidget* NextInLayout(QWidget* container, const TWalk& walk) {
  QList<QWidget*> stops = WalkedStops(container, walk, nullptr);
  qsizetype at = StopIndex(stops, walk.From);
  // A keeper of the keyboard that is no stop goes on from where it is laid out.
  if (at < 0 && container->isAncestorOf(walk.From)) {
    stops = WalkedStops(container, walk, walk.From);
    at = StopIndex(stops, walk.From);
  }
  if (at < 0) return NextInChain(walk);
  const qsizetype count = stops.size();
  for (qsizetype i = 1; i < count; ++i) {
    const qsizetype next = walk.Forward ? at + i : at - i;
    if ((next < 0 || next >= count) && !walk.Within && !container->isWindow())
      return NextInChain({container, walk.Forward, nullptr, false});
    QWidget* w = stops[(next + count) % count];
    if (!walk.Skips(w)) return w;
  }
  return nullptr;
}

QWidget* Next(const TWalk& walk) {
  if (QWidget* container = LayoutContainerOf(walk.From)) return NextInLayout(container, walk);
  return NextInChain(walk);
}

}  // namespace

TTabKey ReadTabKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  TTabKey tab;
  if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (mods & Qt::ShiftModifier)))
    tab.Forward = false;
  else if (key.key() != Qt::Key_Tab)
    return tab;
  const Qt::KeyboardModifiers rest = mods & ~Qt::ShiftModifier;
  if (rest == Qt::NoModifier)
    tab.Kind = TTabKey::Plain;
  else if (rest == Qt::ControlModifier)
    tab.Kind = TTabKey::WithCtrl;
  return tab;
}

// Controls that answer the arrows themselves.
bool TakesArrows(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || WalksItsGroup(w);
}

// -1 back, +1 on, -2 to the first, +2 to the last; 0 for other keys.
int ArrowStep(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return 1;
    case Qt::Key_Home:
      return -2;
    case Qt::Key_End:
      return 2;
    default:
      return 0;
  }
}

bool IsPlainEnter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

QWidget* NextControl(QWidget* from, bool forward, const QWidget* within) {
  // A list's cells and editors are its own; a row's buttons are stops of their own.
  const bool inside = !qobject_cast<const QAbstractItemView*>(from);
  return Next({from, forward, within, inside});
}

QWidget* FirstControlIn(QWidget* container) {
  if (LayoutContainerOf(container)) return StopsInLayoutOrder(container).value(0);
  const QWidget* window = container->window();
  for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
    if (container->isAncestorOf(w) && TakesTab(w, window)) return w;
  }
  return nullptr;
}

bool MoveKeyboard(QWidget* from, bool forward, const QWidget* within) {
  if (!within) within = OpenPopupAround(from);
  QWidget* to = NextControl(from, forward, within);
  if (!to) return false;
  GiveKeyboard(to, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

namespace {

// A key whose press a rule took is the rule's until it is released: its
// release reaches no one, wherever the keyboard went meanwhile, so a control
// that acts on the release cannot act on it a second time.
class TFocusedKeys final : public QObject {
 public:
  TFocusedKeys(QObject* owner, TFocusedKeyRule rule) : QObject(owner), rule_(rule) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->hasFocus()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyRelease) return Released(key);
    const bool taken = rule_(widget, key);
    if (taken)
      held_ = key.key();
    else if (held_ == key.key())
      held_ = 0;  // its release was lost (another program had the keyboard)
    return taken;
  }

 private:
  bool Released(const QKeyEvent& key) {
    if (held_ == 0 || key.key() != held_) return false;
    // A held key repeats as releases and presses; the last release ends it.
    if (!key.isAutoRepeat()) held_ = 0;
    return true;
  }

  TFocusedKeyRule rule_;
  int held_ = 0;
};

}  // namespace

void WatchFocusedKeys(QObject* owner, TFocusedKeyRule rule) {
  QCoreApplication::instance()->installEventFilter(new TFocusedKeys(owner, rule));
}

}  // namespace zr::core::windows
