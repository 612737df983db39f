// Qt SerialPort behind MakeQtSerialPort, built as a module of its own beside the program: its
// libraries load with the first port a script opens, not at the start.
#pragma once

#include "platform/serial/SerialPort.h"

namespace zr::serial {

// The module's file name beside the program, and its one entry: a port owned by the caller.
inline constexpr char kSerialPortModule[] = "libzr_serial_port.so";
inline constexpr char kSerialPortEntry[] = "ZrCreateSerialPort";
using SerialPortEntry = ISerialPort* (*)(TDeviceResolver resolver);

}  // namespace zr::serial
