// The maths family: ARITHMETIC, TRIGONOMETRIC, the single-value built-ins and the two geometry
// built-ins.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterMathBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
