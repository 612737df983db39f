// The home window family as start-up windows.
#pragma once

#include "core/startup/StartupWindows.h"

namespace zr::core::home {

// Registers "TZRNewHome", "TUserConnectedPage" and "TClientMain", replacing
// their stand-ins.
void RegisterHomeWindows(startup::StartupWindows& windows);

}  // namespace zr::core::home
