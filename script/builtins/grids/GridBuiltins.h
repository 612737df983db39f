// The grids family: columns and data lines kept under a grid's name, and the grid's object text.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterGridBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
