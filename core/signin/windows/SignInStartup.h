// The QR sign-in window and the home window's stand-in as start-up windows.
#pragma once

#include "core/signin/QrSignIn.h"
#include "core/startup/StartupWindows.h"

namespace zr::core::signin {

// Registers "TClientMain1" (the QR sign-in window) and "TZRNewHome" (the
// home window's stand-in), replacing earlier registrations.
void RegisterSignInWindows(startup::StartupWindows& windows, TQrSignInOptions options = {});

}  // namespace zr::core::signin
