// The transfers family: direct credit transfers between accounts, confirmed with the PIN when
// the platform's own code asks for the terminal user's credit.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterTransferBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
