// What the X server shows of the windows, read through xwininfo and xdotool:
// the top-level windows in stacking order and the window with the keyboard.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::test {

// Top-level windows bottom to top, each with the ids of the windows inside it
// (a window manager's frame holds the client).
struct TXView {
  std::vector<std::vector<qulonglong>> Stack;
  qulonglong Focus = 0;

  // The place of the top-level window holding `window` from the bottom; -1
  // when X does not show it.
  int PlaceOf(qulonglong window) const;
  // The keyboard is in `window` or a window X holds in the same frame.
  bool HasKeyboard(qulonglong window) const;
};

TXView ReadXView();

// Runs an X tool and answers what it printed, serving the calling thread's
// events meanwhile; a tool still running after a minute is ended.
QString RunXTool(const QString& program, const QStringList& arguments);

}  // namespace zr::test
