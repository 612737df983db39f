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

class TFocusedKeys final : public QObject {
 public:
  TFocusedKeys(QObject* owner, TFocusedKeyRule rule) : QObject(owner), rule_(rule) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget->hasFocus() && rule_(widget, static_cast<const QKeyEvent&>(*event));
  }

 private:
  TFocusedKeyRule rule_;
};

}  // namespace

void WatchFocusedKeys(QObject* owner, TFocusedKeyRule rule) {
  QCoreApplication::instance()->installEventFilter(new TFocusedKeys(owner, rule));
}

}  // namespace zr::core::windows
