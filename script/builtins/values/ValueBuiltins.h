// The value family: web payments, integrity identifiers, operator numbers and ticket settlement;
// the run's environment and session flags, the database switch, pauses, reverse geocoding and
// number texts.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterValueBuiltins(interp::TBuiltinRegistry& Registry);

// The two row tables, for the register call.
std::vector<TBuiltinRow> MoneyValueRows();
std::vector<TBuiltinRow> SessionValueRows();

}  // namespace zr::builtins
