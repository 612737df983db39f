// The input dialog joins the program's start-up and becomes every interpreter's desktop dialog.
#pragma once

#include "core/startup/StartupWindows.h"

namespace zr::interp {

// Registers "TUserInput": the factory builds the dialog and hands it to the compiler host.
void RegisterUserInput(core::startup::StartupWindows& windows);

}  // namespace zr::interp
