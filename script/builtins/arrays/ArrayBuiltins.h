// The array and grid built-ins: named arrays of up to three values per item and named grids of
// text cells, kept by the interpreter for the run.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterArrayBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
