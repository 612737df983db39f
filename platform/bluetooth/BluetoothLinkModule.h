// The Qt Bluetooth link, built as a module of its own beside the program: its library loads
// with the first use of the process's link, not at the start.
#pragma once

#include "platform/bluetooth/BluetoothLink.h"

namespace zr::bluetooth {

// The module's file name beside the program, and its one entry: a link owned by the caller.
inline constexpr char kBluetoothModule[] = "libzr_bluetooth_link.so";
inline constexpr char kBluetoothEntry[] = "ZrCreateBluetoothLink";
using BluetoothEntry = IBluetoothLink* (*)();

}  // namespace zr::bluetooth
