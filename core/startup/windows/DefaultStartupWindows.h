// The start-up's own windows: the splash window, the QR window's stand-in
// and a blank stand-in for every window still to come.
#pragma once

#include "core/startup/StartupWindows.h"

namespace zr::core::startup {

void RegisterDefaultStartupWindows(StartupWindows& windows);

}  // namespace zr::core::startup
