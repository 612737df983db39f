// Start-up options for a run that ends as soon as the splash timer has
// finished, shared by the sequence's and the windows' tests.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "core/startup/Startup.h"

namespace zr::core::startup {

// `startup` is read when the loop runs, so it may be set after this call.
inline TStartupOptions QuickStartOptions(const std::unique_ptr<TStartup>& startup) {
  TStartupOptions options;
  options.RunEventLoop = [&startup] {
    QElapsedTimer clock;
    clock.start();
    while (!(startup && startup->SplashTimerDone()) && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return 0;
  };
  options.SplashTimerMs = 10;
  options.Threads.ConnectionCheckIntervalMs = 60000;
  return options;
}

}  // namespace zr::core::startup
