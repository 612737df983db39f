// The device-requests family: what a script asks of the device behind a graphical terminal
// session, and a named menu sent to the terminal for PDF output.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterDeviceRequestBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
