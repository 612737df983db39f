// The controls of a shown window whose text the user cannot read whole: a
// label, button, column header or grid cell narrower or lower than its text
// needs, a multi-line box squeezed to one line; and the buttons the user
// cannot reach, even by scrolling. Apart: labels cut by their panel.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// One line per cut control: its object name (or class), its text and the
// size it has against the size it needs, or where it lies out of reach.
// Hidden controls are not looked at.
QStringList CutControls(const QWidget& window);
// One line per label partly outside its panel.
QStringList CutTexts(const QWidget& window);
// One line per button of the window out of the user's reach.
QStringList UnreachableButtons(const QWidget& window);

}  // namespace zr::shots
