// What the robot can do in the program's windows right now, and its pick of
// one; every function here runs on the main thread.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <random>

namespace zr::robot {

// One action as the log tells it and as xdotool performs it.
struct TAction {
  // Class and title of the window acted in.
  QString Window;
  // The control's object name, class and text.
  QString Control;
  // What is done: "click", "type "12"", "key Escape", …
  QString What;
  // xdotool's runs, one after the other (typed text ends its run).
  QList<QStringList> XTool;
  // The window acted in; none for a key pressed wherever the keyboard is.
  QPointer<QWidget> In;
};

// Picks one action among the enabled, shown controls of the windows the user
// can reach now: an open pop-up first, else the open modal window, else any
// shown window that no modal window blocks.
TAction PickAction(std::mt19937& random);

// The shown windows whose frame leaves the screen's free area, each told.
QStringList OffScreenWindows();

}  // namespace zr::robot
