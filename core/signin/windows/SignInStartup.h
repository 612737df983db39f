// The QR sign-in window and the home window's stand-in as start-up windows.
#pragma once

#include <functional>

#include "core/signin/QrSignIn.h"
#include "core/startup/StartupWindows.h"

namespace zr::core::signin {

// Registers "TClientMain1" (the QR sign-in window) and "TZRNewHome" (the
// home window's stand-in), replacing earlier registrations. `showAbout`
// opens the "About" box from the QR window.
void RegisterSignInWindows(startup::StartupWindows& windows, TQrSignInOptions options = {},
                           std::function<void()> showAbout = {});

}  // namespace zr::core::signin
