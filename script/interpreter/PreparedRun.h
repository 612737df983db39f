// Running a prepared script on tagged values in variable slots.
#pragma once

#include "script/interpreter/PreparedScript.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {
class TiCompiler;
}

namespace zr::interp::prepared {

// Runs the script on the compiler's main variables and fills result as the reference road's
// statement cutter does. False, with nothing changed, where the reference road would report an
// error or raise: the caller then runs the script there.
bool RunPrepared(TiCompiler& compiler, const TPreparedScript& script,
                 TAllResultTypeExtended& result);

// The prepared road for a run of the whole main code where nothing watches the element walk (no
// monitor, no result display, no caller's variables); false when the reference road must run it.
bool TryPreparedRoad(TiCompiler& compiler, const TiCodeSource& code, bool showResult,
                     TAllResultTypeExtended& result);

}  // namespace zr::interp::prepared
