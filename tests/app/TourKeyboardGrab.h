// Whether another X client holds the keyboard: a window manager grabs it for the whole of a move it
// makes, so a key pressed meanwhile goes to it (Escape cancels the move) and never to the window.
#pragma once

namespace zr::tour {

// Starts watching what X tells the window with the keyboard; on the main thread, once.
void WatchKeyboardGrabs();

// On the main thread: from the moment X said the keyboard was taken until it said it is back.
bool KeyboardGrabbed();

}  // namespace zr::tour
