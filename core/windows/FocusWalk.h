// Moving the keyboard from control to control as Tab does, for keys and
// controls that Qt leaves inside a control.
#pragma once

#include <Qt>

#include "core/windows/KeyboardMover.h"

class QKeyEvent;
class QObject;
class QWidget;

namespace zr::core::windows {

// A Tab key read from its event: Shift+Tab arrives as Backtab.
struct TTabKey {
  enum { None, Plain, WithCtrl } Kind = None;
  bool Forward = true;
};
TTabKey ReadTabKey(const QKeyEvent& key);
// An arrow, Home or End without modifiers: -1 back (Left, Up), +1 on
// (Right, Down), -2 to the first (Home), +2 to the last (End); 0 otherwise.
int ArrowStep(const QKeyEvent& key);
// A control that answers the arrows itself (a field, a list, a slider, a
// radio of a choice).
bool TakesArrows(const QWidget* w);
// Return or the keypad's Enter, without Shift, Ctrl or Alt.
bool IsPlainEnter(const QKeyEvent& key);

// The control Tab (or, backwards, Shift+Tab) reaches after `from`, skipping
// the cells and editors inside a list; kept inside `within` when one is
// given, wrapping there. Null when there is none. Inside a container that
// follows its layout, the layout's order.
QWidget* NextControl(QWidget* from, bool forward, const QWidget* within = nullptr);
// The first control inside `container` that Tab stops at; null when none.
QWidget* FirstControlIn(QWidget* container);

// Gives the keyboard to NextControl, inside `within` or else inside the shown
// pop-up panel that holds `from`; false when there was no control to go to.
bool MoveKeyboard(QWidget* from, bool forward, const QWidget* within = nullptr);

// A rule for the keys pressed in the control that has the keyboard; true
// when it took the key.
using TFocusedKeyRule = bool (*)(QWidget* focused, const QKeyEvent& key);
// Runs `rule` on every key press the control with the keyboard gets, in the
// whole application, for as long as `owner` lives. The release of a key
// whose press the rule took reaches no control.
void WatchFocusedKeys(QObject* owner, TFocusedKeyRule rule);

}  // namespace zr::core::windows
