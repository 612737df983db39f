// A window centred as it opened stays centred while its size settles: the
// choices and rows that arrive after it is shown widen it, and left where it
// stood it would sit off the middle or past the screen's edge.
#pragma once

class QWidget;

namespace zr::core::windows {

// Where the placement puts a window.
using TPlace = void (*)(QWidget* window);

// `window`, just placed by `place`, is placed again by it each time its size
// changes, until something else moves it, the user acts in it or it hides;
// after that, its program widening it past the screen's edge moves it back in.
// With `again`, a dialog hidden where it was placed is placed anew at its
// next showing, as Qt's own dialogs are.
void KeepPlacedWhileSettling(QWidget* window, TPlace place, bool again);

// The user pressed a key or a button in `window`: its size is the user's
// doing from now on.
void EndSettling(QWidget* window);

}  // namespace zr::core::windows
