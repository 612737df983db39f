// The rows of the session-variable built-ins and of their application twins.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> SessionVariableRows();
std::vector<TBuiltinRow> AppVariableRows();

}  // namespace zr::builtins
