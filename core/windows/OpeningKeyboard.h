// Where a window opens with the keyboard: on its first field in view (a box
// to type in, else a list to pick from), else on its first control in view
// below its header, never on the header's own buttons ("_" and "X" are not
// where work starts). Opening scrolls nothing away from where it was put.
#pragma once

class QObject;
class QWidget;

namespace zr::core::windows {

// Whether `control` sits in the header of its window: the rows at the top of
// the window's layout that its form names as the header.
bool InWindowHeader(const QWidget* control);

// Whether a control shows where it is, its boxes left as they are scrolled.
using TInView = bool (*)(const QWidget* control);

// The control `window` opens with the keyboard on, in Tab order, among those
// that take it without scrolling the window (any, when none does); null
// when it has none. `inView` tells which show as they are; by default the
// rule that scrolls to the keyboard's.
QWidget* OpeningStop(QWidget* window, TInView inView = nullptr);

// From now on a window shown whose code did not place the keyboard (or left
// it on the header's buttons, Qt's first stop) has it on its opening stop;
// until the user acts in it, its loads and its activation do not leave it
// in the header, on no control or on a box that hands it on. A window closes
// without a focused control, so that its next showing can tell whether its
// code placed the keyboard. Owned by `owner`.
void WatchOpeningKeyboard(QObject* owner);

}  // namespace zr::core::windows
