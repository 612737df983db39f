// The JSON built-ins: one member of an object text read or changed, array items read and counted,
// and the interpreter's named JSON lists built member by member and emptied.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterJsonBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
