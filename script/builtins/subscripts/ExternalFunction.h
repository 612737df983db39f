// EXTERNALFUNCTION and EXTERNALFUNCTION_THREADED: a registered function run by its number on the
// caller's thread, or by a worker while the caller goes on.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The deployment keys of the script server's pass keys for registered functions.
inline constexpr auto kExternalFunctionScriptIDKey = "ExternalFunctionScriptIDKey";
inline constexpr auto kExternalFunctionThreadedScriptIDKey = "ExternalFunctionThreadedScriptIDKey";

void ExternalFunction(TBuiltinCall& Call);
void ExternalFunctionThreaded(TBuiltinCall& Call);

}  // namespace zr::builtins
