// The date family: the clock, the date identifiers, date parts, increments and durations.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterDateBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
