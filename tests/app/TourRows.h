// What the keyboard shows in a window's lists and tables: after Tab and
// Down, the current row looks unlike the others, and in a view that selects
// rows the selected row is the current one. Runs on the main thread.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::tour {

struct TRowFaults {
  // The lists and tables with rows, judged.
  int Views = 0;
  QStringList Faults;
  bool Active = false;
};

// Gives the keyboard to each list and table of the window in turn and back
// to where it was; the window must have the keyboard.
TRowFaults RowsOf(QWidget* window);

}  // namespace zr::tour
