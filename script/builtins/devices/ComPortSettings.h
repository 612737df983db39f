// One row of a script's serial settings array applied to a connection's settings: the key
// upper-cased, the value compared without regard to case; an unknown key changes nothing.
#pragma once

#include <QString>

#include "platform/serial/SerialPort.h"

namespace zr::builtins {

// Raises EZRException for a port name that is not letters and digits after "COM", so that no
// script text can name a path.
void ApplyComPortSetting(serial::TSerialSettings& Settings, const QString& Key,
                         const QString& Value);

}  // namespace zr::builtins
