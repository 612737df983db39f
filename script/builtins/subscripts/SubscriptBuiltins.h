// The sub-scripts family: scripts run as sub-routines (EXECUTE_SCRIPT) and registered functions
// called by number (EXTERNALFUNCTION), each also by a worker thread.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterSubscriptBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
