// The registry and the start-up's own entries.
#include "core/startup/StartupWindows.h"

#include <stdexcept>

#include "core/login/Login.h"
#include "core/threads/InternetBanner.h"
#include "core/threads/SessionTimers.h"

namespace zr::core::startup {
namespace {

// Creating the session object: its form's creation, then its timers, which
// find the marks of the current home and QR windows at each tick.
std::unique_ptr<QObject> CreateSession(IStartupContext& context) {
  Login().Initialise();
  auto timers = std::make_unique<TSessionTimers>();
  TInternetBannerTargets targets;
  targets.HomeMark = [&context] {
    return dynamic_cast<INoConnectionMark*>(context.Window(TWindowId::ZRNewHome));
  };
  targets.QRMark = [&context] {
    return dynamic_cast<INoConnectionMark*>(context.Window(TWindowId::ClientMain1));
  };
  targets.ApplicationActive = [&context] { return context.ApplicationActive(); };
  timers->SetBannerTargets(std::move(targets));
  return timers;
}

}  // namespace

void StartupWindows::Register(TWindowId id, WindowFactory factory) {
  factories_.insert_or_assign(id, std::move(factory));
}

bool StartupWindows::Has(TWindowId id) const {
  return factories_.contains(id);
}

std::unique_ptr<QObject> StartupWindows::Create(TWindowId id, IStartupContext& context) const {
  const auto it = factories_.find(id);
  if (it == factories_.end())
    throw std::out_of_range("no factory for window class " + WindowClassName(id).toStdString());
  return it->second(context);
}

void RegisterStartupStandIns(StartupWindows& windows, const StandInFactory& standIn) {
  for (const auto* order : {&StartupWindowOrder(), &SplashTimerWindowOrder()})
    for (const TWindowId id : *order)
      windows.Register(id, [standIn, id](IStartupContext&) { return standIn(id); });
  windows.Register(TWindowId::Login, &CreateSession);
}

}  // namespace zr::core::startup
