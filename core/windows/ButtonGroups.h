// Buttons of an exclusive group (the radios of a choice) are one stop: Tab
// enters the group at the checked one, and the arrows walk it, checking each
// one they reach, in a pop-up panel as anywhere else.
#pragma once

class QWidget;

namespace zr::core::windows {

// A checkable button of an exclusive group: the arrows are its own, to walk
// its group.
bool WalksItsGroup(const QWidget* w);

// Whether its focus policy lets Tab stop at `w`, as Qt's own Tab reads it;
// in an exclusive group, at the checked button alone, even one the program
// checked (Qt leaves Tab's stop on the one the keyboard was last on).
bool TakesTabFocus(const QWidget* w);

}  // namespace zr::core::windows
