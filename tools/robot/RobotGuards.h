// What the robot never does: leave the machine, write files the user did not
// ask for, sign out or end the program.
#pragma once

#include <QString>
#include <QWidget>

namespace zr::robot {

// Links and programs the client would open are told in the log and refused.
// On the main thread, once the application object exists.
void RefuseLeavingTheMachine();

// A control of that window kind the walk must not press.
bool Forbidden(const QString& windowKind, const QString& control);

// A window the walk only closes (a file chooser, a print dialog).
bool OnlyClosed(const QWidget& window);

// A window its program parks wholly off the screen by design while it has
// nothing to show.
bool Parked(const QWidget& window);

}  // namespace zr::robot
