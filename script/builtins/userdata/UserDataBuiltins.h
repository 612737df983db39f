// The user-data family: relations, media uploads, device queries and photos of the terminal user.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterUserDataBuiltins(interp::TBuiltinRegistry& Registry);

// The family's tables, one per file.
std::vector<TBuiltinRow> MediaRows();
std::vector<TBuiltinRow> DeviceQueryRows();
std::vector<TBuiltinRow> RelationsRows();
std::vector<TBuiltinRow> UserPhotosRows();

}  // namespace zr::builtins
