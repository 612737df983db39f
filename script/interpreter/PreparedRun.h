// Running a prepared script on tagged values in variable slots.
#pragma once

#include "script/interpreter/PreparedScript.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {
class TiCompiler;
}

namespace zr::interp::prepared {

class TCallLog;

// Runs the script on the compiler's main variables (and the caller's, read only) and fills
// result as the reference road's statement cutter does. False where the reference road would
// report an error or raise: the caller then runs the script there from the start, with the
// variables as they were and the built-in calls already made answered from calls.
bool RunPrepared(TiCompiler& compiler, const TPreparedScript& script,
                 TAllResultTypeExtended& result, TCallLog& calls);

// The prepared road for a run of the whole main code where nothing watches the element walk (no
// element or variable monitor, no result display); false when the reference road must run it.
bool TryPreparedRoad(TiCompiler& compiler, const TiCodeSource& code, bool showResult,
                     TAllResultTypeExtended& result, TCallLog& calls);

}  // namespace zr::interp::prepared
