// The header's worded buttons with the keyboard: the text of each ("_",
// "X") stands clear of the ring drawn round the button.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when every header button's text keeps clear of its ring; else a
// line per button whose text reaches it.
QStringList HeaderMarkFaults(QWidget& window);

}  // namespace zr::shots
