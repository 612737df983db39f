// The HTTP family: posts, any-verb requests, GETs and file downloads.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterHttpBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
