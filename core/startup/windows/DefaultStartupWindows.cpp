// Later registrations (the shared dialogs, the sign-in windows) replace
// these stand-ins one by one.
#include "core/startup/windows/DefaultStartupWindows.h"

#include "core/startup/windows/ClientMain1StandIn.h"
#include "core/startup/windows/StandInWindow.h"
#include "core/startup/windows/Welcome.h"

namespace zr::core::startup {

void RegisterDefaultStartupWindows(StartupWindows& windows) {
  RegisterStartupStandIns(
      windows, [](TWindowId id) { return std::make_unique<TStandInWindow>(WindowClassName(id)); });
  windows.Register(TWindowId::Welcome,
                   [](IStartupContext&) { return std::make_unique<TWelcome>(); });
  windows.Register(TWindowId::ClientMain1,
                   [](IStartupContext&) { return std::make_unique<TClientMain1StandIn>(); });
}

}  // namespace zr::core::startup
