// The terminal family: named menus, messages and alerts, and stopping local processes.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterTerminalBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
