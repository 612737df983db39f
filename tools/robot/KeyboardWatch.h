// Where the keyboard must be after each action: in a window of the program
// while one shows, on a control that shows its mark, and, when the window
// holding it closes, back in the window that opened it. Every function here
// runs on the main thread.
#pragma once

#include <QString>

#include "tests/support/core/windows/XView.h"

class QWidget;

namespace zr::robot {

// From now on remembers the window each window was opened from.
void WatchOpeners();

// Just before an action in `window` (none for a key pressed wherever the
// keyboard is); `scrolling` when it turns the wheel.
void Acting(QWidget* window, bool scrolling);

// What is wrong with the keyboard as X shows it now; empty when nothing.
QString KeyboardFault(const test::TXView& view);

// The control with the keyboard in `window` shows the mark on the part of it
// in sight, unless it is too small to be a stop; when the user's wheel has
// `scrolled` it away since it took the keyboard, as the wheel may, so that
// less of it is in sight than the ring needs, none is asked. Empty when it
// does.
QString MarkFaultOf(QWidget& window, const QWidget& control, bool scrolled);

// On any thread: who mends a finding listed in the file $ZR_ROBOT_KNOWN
// (lines "pattern of the finding | who mends it", split at " | "); empty when it is not listed.
QString KnownFinding(const QString& fault);

}  // namespace zr::robot
