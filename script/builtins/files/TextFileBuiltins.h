// The array and text file built-ins and the two zip built-ins.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterTextFileBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
