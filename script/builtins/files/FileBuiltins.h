// The file, folder, archive, path, shell, machine and system built-ins.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterFileBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
