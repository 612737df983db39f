// A panel that several windows show in turn (the notification bar): each
// window borrows it into a frame of its own, and when that window hides or
// closes the panel goes back to the newest earlier borrower still shown,
// else to its home frame, so it is never left in a hidden window. A window
// whose keyboard the panel took with it (its bell pressed) has it back on
// that control when the panel returns, unless it was put elsewhere since.
#pragma once

class QWidget;

namespace zr::core::windows {

// The frame the panel returns to when no borrower is shown.
void SetPanelHome(QWidget* panel, QWidget* home);
// Moves the panel into its home frame now, whoever borrows it: the window
// it belongs to takes it back.
void SendPanelHome(QWidget* panel);
// Moves the panel into `frame` (which has a layout) and remembers it.
void LendPanel(QWidget* panel, QWidget* frame);
// Puts the panel in the newest shown borrower other than `leaving` (a window
// about to hide), else in its home frame.
void ReturnPanel(QWidget* panel, const QWidget* leaving = nullptr);

}  // namespace zr::core::windows
