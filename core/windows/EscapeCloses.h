// Escape closes the window it is pressed in, in every window of the program,
// also on a desktop with no window manager to offer a close button.
#pragma once

class QCoreApplication;
class QObject;
class QWidget;

namespace zr::core::windows {

// From now on an Escape that no control and not the window itself took closes
// the window; dialogs already answer it by rejecting. Answers the watcher,
// owned by the application; deleting it ends the watch.
QObject* CloseEveryWindowByEscape(QCoreApplication& app);

// A window whose closing ends the program or the session (the start and home
// windows) is closed only by its own controls.
void KeepOpenOnEscape(QWidget* window);

}  // namespace zr::core::windows
