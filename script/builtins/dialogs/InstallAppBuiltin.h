// INSTALLAPP: adds an application to those the session's user has installed.
#pragma once

#include <vector>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

std::vector<TBuiltinRow> InstallAppRows();

}  // namespace zr::builtins
