// Every button of a window is a Tab stop, the header's "X" among them: what
// the pointer can press, the keyboard reaches. A toggle clicked keeps the
// keyboard in sight.
#pragma once

class QWidget;

namespace zr::core::windows {

// A button the user sees as a control of its own: not a part Qt builds into
// another control (a field's clear button, a tab bar's arrows, a table's
// corner, a calendar's month arrows).
bool IsOwnButton(const QWidget* w);

// Makes `w` a Tab stop when it is a push or tool button of its own; other
// controls are left as they are.
void MakeButtonAStop(QWidget* w);

// A tool button that toggles (a folding section's title) takes the keyboard
// on a click, as a push button does; other controls are left as they are.
void MakeToggleTakeClicks(QWidget* w);

}  // namespace zr::core::windows
