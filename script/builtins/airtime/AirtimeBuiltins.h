// The airtime family: the operator dialogue and the airtime top-up.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterAirtimeBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
