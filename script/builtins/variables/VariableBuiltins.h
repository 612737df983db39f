// The session and application variable built-ins.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterVariableBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
