// The run flags that choose a data built-in's road.
#include "script/builtins/frame/DatabaseRoad.h"

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

bool DatabaseMode(const interp::TRunState& Compiler) {
  return Compiler.InProduction ||
         (Compiler.ZRPlatform == u"PF_STAND_ALONE" && Compiler.DatabaseEnabled);
}

// A positive stand-alone engine type takes this road even outside DatabaseMode. ServerRoad wants
// exactly 0, so a run outside DatabaseMode with a negative type gets false from both functions.
bool DatabaseRoad(const interp::TRunState& Compiler) {
  return DatabaseMode(Compiler) || Compiler.StandAloneEngineType > 0;
}

bool ServerRoad(const interp::TRunState& Compiler) {
  return !DatabaseMode(Compiler) && Compiler.StandAloneEngineType == 0;
}

}  // namespace zr::builtins
