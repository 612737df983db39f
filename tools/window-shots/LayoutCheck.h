// The controls of a shown window whose text the user cannot read whole: a
// label, button or column header narrower or lower than its text needs; and
// the buttons the user cannot reach, even by scrolling.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// One line per cut control: its object name (or class), its text and the
// size it has against the size it needs, or where it lies out of reach.
// Hidden controls are not looked at.
QStringList CutControls(const QWidget& window);
// One line per button of the window out of the user's reach.
QStringList UnreachableButtons(const QWidget& window);

}  // namespace zr::shots
