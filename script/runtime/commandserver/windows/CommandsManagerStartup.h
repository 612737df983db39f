// The command server's window joins the program's start-up in place of its stand-in.
#pragma once

#include "core/startup/StartupWindows.h"

namespace zr::runtime {

void RegisterCommandsManager(core::startup::StartupWindows& windows);

}  // namespace zr::runtime
