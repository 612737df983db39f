// The controls of a window with a border line of its own that lie on that
// line or too near it: the line hides their edge.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// One line per visible control (its shown text, or the whole control) that
// does not keep clear of the window's own border line; nothing for a window
// without one.
QStringList OnTheBorder(const QWidget& window);

}  // namespace zr::shots
