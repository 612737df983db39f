// A window that hides while a modal dialog it opened is still up (the sign-in
// window giving way to the home window) closes that dialog first: left open
// with its owner gone, it would block every window shown after it, or stand
// under one put in front of it, holding the keyboard back.
#pragma once

class QWidget;

namespace zr::core::windows {

// Rejects the open modal dialogs `window` owns, the newest first, then hides
// `window`.
void HideWithOwnedDialogs(QWidget* window);

}  // namespace zr::core::windows
