// The banner timer stops while it works, so a slow tick never stacks.
#include "core/threads/SessionTimers.h"

#include "core/login/Login.h"

namespace zr::core {

// Drives the session's periodic work from two timers that start with the object. Until
// SetBannerTargets is called the banner tick finds no marks and changes nothing.
TSessionTimers::TSessionTimers(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("Login"));
  TimerSaveState.setInterval(kSaveStateIntervalMs);
  connect(&TimerSaveState, &QTimer::timeout, this, [] { Login().TimerSaveStateTimer(); });
  TimerInternet.setInterval(kInternetBannerIntervalMs);
  connect(&TimerInternet, &QTimer::timeout, this, &TSessionTimers::TimerInternetTick);
  TimerSaveState.start();
  TimerInternet.start();
}

void TSessionTimers::SetBannerTargets(TInternetBannerTargets targets) {
  targets_ = std::move(targets);
}

void TSessionTimers::TimerInternetTick() {
  // The 300 ms count again from the end of the work: a tick that takes 100 ms is followed by the
  // next about 400 ms after it began.
  TimerInternet.stop();
  TimerInternetTimer(Login(), targets_);
  TimerInternet.start();
}

}  // namespace zr::core
