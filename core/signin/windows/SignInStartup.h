// The QR sign-in window as a start-up window.
#pragma once

#include <functional>

#include "core/signin/QrSignIn.h"
#include "core/startup/StartupWindows.h"

class QWidget;

namespace zr::core::signin {

// Registers "TClientMain1" (the QR sign-in window), replacing an earlier
// registration. `showAbout` opens the "About" box owned by the QR window.
void RegisterSignInWindows(startup::StartupWindows& windows, TQrSignInOptions options = {},
                           std::function<void(QWidget* owner)> showAbout = {});

}  // namespace zr::core::signin
