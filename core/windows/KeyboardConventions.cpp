// Keyboard conventions, applied at the application level so that rows and
// windows built after start-up follow them too.
#include "core/windows/KeyboardConventions.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include "core/windows/OpeningKeyboard.h"
#include "core/windows/OverlayKeyboard.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/TableTab.h"
#include "core/windows/WidgetFilter.h"
#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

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

class TKeyboardConventions final : public TWidgetFilter {
 public:
  using TWidgetFilter::TWidgetFilter;

 protected:
  void WidgetEvent(QWidget* widget, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      Polished(widget);
    else if (event->type() == QEvent::FocusIn)
      PassOverUnseen(widget, static_cast<const QFocusEvent&>(*event));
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
  WatchOpeningKeyboard(watcher);
  // Last, so it runs first: Tab leaves a strip of cards at once.
  WatchCardStrips(watcher);
  return watcher;
}

}  // namespace zr::core::windows
