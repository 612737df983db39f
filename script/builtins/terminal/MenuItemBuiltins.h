// The named-menu built-ins: items of every kind added one call at a time, and a menu emptied.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> MenuItemRows();

}  // namespace zr::builtins
