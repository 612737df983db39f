// The text built-ins: parts of texts, case, trimming, positions, replacing, number texts, markers,
// identifiers and random numbers.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterTextBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
