// The simulator's development-script endpoint: records the raw body of payment page results.
#pragma once

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kDevScriptRoutePath = "/zr/apps/ZRDEVSCRIPT";
inline constexpr auto kDevScriptID = "121610";
// The command name the request log gives these posts; the raw body is kept as it came.
inline constexpr auto kDevScriptCommand = "ZRDEVSCRIPT";

// POST "/zr/apps/ZRDEVSCRIPT?scriptID=121610": answers "OK"; another script is refused.
Route MakeDevScriptRoute();

}  // namespace zr::sim
