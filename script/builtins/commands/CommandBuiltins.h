// The console built-ins (one-off commands and the interpreter's console session) and the
// socket-information built-in.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterCommandBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
