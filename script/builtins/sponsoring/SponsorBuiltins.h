// The sponsoring family: four built-ins, one flow, told apart by a table of members.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterSponsorBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
