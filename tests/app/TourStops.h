// What the keyboard finds in a window: each stop shows a mark one can see,
// Tab reaches every button and every control the user clicks, and Enter
// clicks those. Runs on the
// main thread.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::tour {

struct TStopFaults {
  int Stops = 0;
  // Stops, and controls Tab lands on, that look the same with and without
  // the keyboard.
  QStringList Unmarked;
  // Buttons, and controls the user clicks, that Tab never reaches.
  QStringList Unreachable;
  // Controls with a click handler that Enter does not click.
  QStringList EnterDead;
  // Tab from the last stop comes back round to the first.
  bool Wraps = true;
  // Tab stays in a table of the window, moving cell by cell: the tables'
  // own rule, mended apart.
  bool InTable = false;
  bool Active = false;
};

// Gives the keyboard to each stop of the window in turn and back to where it
// was; the window must have the keyboard.
TStopFaults StopsOf(QWidget* window);

}  // namespace zr::tour
