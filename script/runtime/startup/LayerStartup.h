// The runtime layer joins the program's start-up in place of its stand-in.
#pragma once

#include "core/startup/StartupWindows.h"
#include "script/runtime/startup/LayerCurrent.h"

namespace zr::runtime {

// Registers "TMultipurposeLayer": the factory installs the built-in frame with every family,
// builds the layer from the process's settings, starts it and makes it every interpreter's
// runtime layer.
void RegisterRuntimeLayer(core::startup::StartupWindows& windows);

}  // namespace zr::runtime
