// MESSAGEBOX: a message with numbered choices, in the desktop input dialog or on the terminal.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> MessageBoxRows();

}  // namespace zr::builtins
