// The charging family: the service's owner collects credit from the terminal session's user,
// who confirms with the financial PIN.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterChargeBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
