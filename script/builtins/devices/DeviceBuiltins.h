// The device family: serial-port connections and the receipt printer.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterDeviceBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
