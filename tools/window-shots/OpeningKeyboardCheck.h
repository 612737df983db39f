// Where a loaded window has the keyboard as it opened: on its first field
// drawn whole in view, else on its first control in view below its header.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when the window's keyboard is where it opens; else a line naming
// where it is and where it should be. `name` is the window's name in the
// table, for the few windows listed as opening elsewhere.
QStringList OpeningKeyboardFaults(QWidget& window, const QString& name);

}  // namespace zr::shots
