// The native-action family: NATIVEACTIONEXECUTE.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterActionBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
