// Tab round a loaded window: it visits the controls as the window is read,
// top to bottom, and left to right within a row.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when each Tab of a round goes on in reading order; else a line per
// step that goes back. `name` is the window's name in the table, for the
// few windows listed as still going back somewhere.
QStringList TabOrderFaults(QWidget& window, const QString& name);

}  // namespace zr::shots
