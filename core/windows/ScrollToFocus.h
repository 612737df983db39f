// The control that takes the keyboard comes into view in every box that
// scrolls it, however the keyboard got there: Tab, a window's own code, a
// rule of the program.
#pragma once

class QAbstractScrollArea;
class QObject;
class QWidget;

namespace zr::core::windows {

// Scrolls each box holding `control`, the innermost first, until it shows.
void BringIntoView(QWidget* control);
// True while a box scrolls for the keyboard: a list that loads more near its
// end loads nothing for the keyboard walking it, so Tab goes round.
bool ScrollingToKeyboard();

// Scrolls `box` back to its top. A keyboard left on a control of the box
// that this scrolls wholly out of sight goes to the box's first control:
// the program's own scroll never leaves it where no one sees it.
void ScrollToTop(QAbstractScrollArea* box);

// Whether `control` is in view: its rectangle inside what each box round it
// shows, however near an edge (one larger than a box, from its top).
bool ShowsWithoutScrolling(const QWidget* control);

// A box that scrolls controls is no stop of its own, only one that scrolls
// text or pictures is: Tab goes on to its controls, and the box follows.
bool PassesKeyboardOn(QWidget* box);

// From now on a control that takes the keyboard other than by the pointer
// or by its window coming back to the front is brought into view; owned by
// `owner`. A key pressed in a control scrolled wholly out of sight brings it
// back too.
void WatchScrollToFocus(QObject* owner);

}  // namespace zr::core::windows
