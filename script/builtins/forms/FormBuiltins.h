// The forms family: input forms of named fields and choice forms over named menus.
#pragma once

namespace zr::interp {
class TBuiltinRegistry;
}

namespace zr::builtins {

void RegisterFormBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
