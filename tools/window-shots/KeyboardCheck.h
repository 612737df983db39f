// The keyboard rules all at work on a loaded window: its pop-up open (or a
// panel laid over its body), the panel of the control with the keyboard
// hidden, then Tab and Shift+Tab. A move that feeds itself is a fault.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when every move ended; else a line naming the chain of controls
// the keyboard went round.
QStringList KeyboardFaults(QWidget& window);

}  // namespace zr::shots
