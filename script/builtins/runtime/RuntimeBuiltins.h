// The runtime built-ins: log memo and runtime log, translation, cache-refresh markers,
// transactions and the runtime layer's values.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterRuntimeBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
