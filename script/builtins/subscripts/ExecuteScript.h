// EXECUTE_SCRIPT and EXECUTE_SCRIPT_THREADED: a script file or text run as a sub-routine, on the
// caller's thread or by a worker.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void ExecuteScript(TBuiltinCall& Call);
void ExecuteScriptThreaded(TBuiltinCall& Call);

// The wait argument at Index: -1 when absent; the layer's default when it is no integer.
qint32 WaitForArgument(const TBuiltinCall& Call, int Index);

}  // namespace zr::builtins
