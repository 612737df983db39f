// The Bluetooth print-job family: the four item adders, BLUETOOTHPRINT and BLUETOOTHPRINT2.
#pragma once

#include <chrono>

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterBtPrintBuiltins(interp::TBuiltinRegistry& Registry);

// The pause after each item sent on local printing (100 ms); tests shorten it.
void SetBluetoothPrintPause(std::chrono::milliseconds Pause);

}  // namespace zr::builtins
