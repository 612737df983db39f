// Keyboard conventions, applied at the application level so that rows and
// windows built after start-up follow them too.
#include "core/windows/KeyboardConventions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>

#include "core/windows/ButtonStops.h"
#include "core/windows/CardStrip.h"
#include "core/windows/DateFieldKeys.h"
#include "core/windows/EditorExits.h"
#include "core/windows/EnterButton.h"
#include "core/windows/FocusMark.h"
#include "core/windows/FocusRegions.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/HiddenKeyboard.h"
#include "core/windows/KeyboardMover.h"
#include "core/windows/LayoutTab.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "core/windows/OverlayKeyboard.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/TableTab.h"
#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

// A control the user types into.
bool IsField(const QWidget* w) {
  if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
  return false;
}

// Enter on a focused button presses it; a held key acts once where Enter
// presses or sends. A button that takes its click by the one click rule
// gets Enter there, as its pressed signal runs nothing.
bool ButtonEnterKey(QWidget* widget, const QKeyEvent& key) {
  if (!IsPlainEnter(key)) return false;
  const bool button = (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) &&
                      !HasClickHandler(widget);
  if (key.isAutoRepeat()) return button || qobject_cast<QLineEdit*>(widget);
  if (button) static_cast<QAbstractButton*>(widget)->click();
  return button;
}

// A closed drop-down list the user picks from.
bool IsChoice(const QWidget* w) {
  const auto* combo = qobject_cast<const QComboBox*>(w);
  return combo && !combo->isEditable();
}

// The first field, else the first list to pick from (a form whose fields are
// all shown for reading).
QWidget* FirstField(QWidget* window) {
  QWidget* choice = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (IsField(w)) return w;
    if (!choice && IsChoice(w)) choice = w;
  }
  return choice;
}

class TKeyboardConventions final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Polish:
        Polished(widget);
        return false;
      case QEvent::FocusIn:
        PassOverUnseen(widget, static_cast<const QFocusEvent&>(*event));
        return false;
      case QEvent::Show:
      case QEvent::Hide:
        if (event->spontaneous() || !qobject_cast<QDialog*>(widget) || !IsProgramWindow(widget))
          return false;
        if (event->type() == QEvent::Show)
          DialogShown(widget);
        else
          DialogHidden(widget);
        return false;
      default:
        return false;
    }
  }

 private:
  static void Polished(QWidget* widget) {
    // Tab reads every window as its user does, whatever order its parts were made in.
    if (IsProgramWindow(widget)) TabFollowsLayoutUnlessKept(widget);
    if (auto* text = qobject_cast<QTextEdit*>(widget))
      text->setTabChangesFocus(true);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
      plain->setTabChangesFocus(true);
    else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->isDefault())
      button->setAutoDefault(false);  // Qt would make one the dialog's default unasked
    MakeButtonAStop(widget);
    MakeToggleTakeClicks(widget);
    // A click on a row or a label in a box that scrolls leaves the keyboard
    // where it is, rather than on the box, whose mark would frame it whole.
    if (auto* box = qobject_cast<QScrollArea*>(widget))
      box->setFocusPolicy(Qt::FocusPolicy(box->focusPolicy() & ~Qt::ClickFocus));
  }

  // Qt's own Tab stops at a control that cannot show the mark (a 1-pixel
  // keeper of the keyboard, a caption cut away) and at a box that scrolls
  // controls, whose mark is an empty frame; the keyboard goes on. With
  // nowhere to go it stays, or, under an open pop-up, goes into the pop-up.
  static void PassOverUnseen(QWidget* widget, const QFocusEvent& focus) {
    const bool forward = focus.reason() == Qt::TabFocusReason;
    if ((!forward && focus.reason() != Qt::BacktabFocusReason) || MoverMoving() ||
        !widget->hasFocus() || (CarriesMark(widget) && !PassesKeyboardOn(widget)))
      return;
    if (MoveKeyboard(widget, forward)) return;
    if (QWidget* popup = PopupOver(widget))
      if (QWidget* first = FirstControlIn(popup)) GiveKeyboard(first, Qt::PopupFocusReason);
  }

  // A dialog closes without a focused control, so that its next showing
  // can tell whether its code placed the keyboard.
  static void DialogHidden(QWidget* dialog) {
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
  }

  static void DialogShown(QWidget* dialog) {
    if (dialog->focusWidget()) return;
    if (QWidget* first = FirstField(dialog)) GiveKeyboard(first, Qt::OtherFocusReason);
  }
};

}  // namespace

QObject* InstallKeyboardConventions(QCoreApplication& app) {
  auto* watcher = new TKeyboardConventions(&app);
  app.installEventFilter(watcher);
  // First, so it runs last: tables, editors and pop-up panels keep their Tab.
  WatchLayoutTab(watcher);
  WatchFocusedKeys(watcher, &ButtonEnterKey);
  WatchTableTab(watcher);
  WatchEnterButtons(watcher);
  WatchDateFields(watcher);
  WatchEditorExits(watcher);
  WatchPopupPanels(watcher);
  WatchFocusRegions(watcher);
  WatchScrollToFocus(watcher);
  WatchOverlays(watcher);
  WatchHiddenKeyboard(watcher);
  // Last, so it runs first: Tab leaves a strip of cards at once.
  WatchCardStrips(watcher);
  return watcher;
}

}  // namespace zr::core::windows
