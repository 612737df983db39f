// The one place the program's rules move the keyboard. A move never runs
// inside another: one asked for while a move runs waits until it ends. The
// focus changes a move makes are its own, and no rule answers them, so no
// rule can feed another without end.
#pragma once

#include <Qt>
#include <functional>

class QWidget;

namespace zr::core::windows {

// Gives the keyboard to `to` for `reason` and brings it into view. A Tab
// that lands in a strip of cards enters it where the strip says. A control
// that ends under an open pop-up hands the keyboard into the pop-up. Asked
// during a move, it waits; a control gone or hidden by its turn is skipped.
void GiveKeyboard(QWidget* to, Qt::FocusReason reason);

// Runs `move` (a window's activation) as a move of the mover's.
void MoveAsMover(const std::function<void()>& move);

// A move of the mover's runs now: the focus events it causes are its own.
bool MoverMoving();

// Where the keyboard is, or where a waiting move is taking it.
QWidget* KeyboardHeading();

// Where a Tab that reaches `reached` from `from` enters (a strip's control
// last visited); `reached` itself when no rule says otherwise.
using TLandingRule = QWidget* (*)(QWidget* reached, const QWidget* from);
void AddLandingRule(TLandingRule rule);

}  // namespace zr::core::windows
