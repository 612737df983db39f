#include "core/windows/FocusWalk.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/windows/PopupPanels.h"

namespace zr::core::windows {
namespace {

// As Qt's own Tab: a shown, enabled control of the same window that takes
// Tab and hands the keyboard to no proxy.
bool TakesTab(const QWidget* w, const QWidget* window) {
  return w->window() == window && w->isVisible() && w->isEnabled() &&
         (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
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

bool IsPlainEnter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

QWidget* NextControl(QWidget* from, bool forward, const QWidget* within) {
  const QWidget* window = from->window();
  // A list's cells and editors are its own; a row's buttons are stops of their own.
  const bool ownsInside = qobject_cast<const QAbstractItemView*>(from);
  for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
       w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if ((ownsInside && from->isAncestorOf(w)) || (within && !within->isAncestorOf(w))) continue;
    if (TakesTab(w, window)) return w;
  }
  return nullptr;
}

QWidget* FirstControlIn(QWidget* container) {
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
  to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
