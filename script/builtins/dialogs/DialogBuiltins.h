// The dialogs family: the message box and the built-ins that ask the user's consent on the device.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterDialogBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
