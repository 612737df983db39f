// What the start-up offers the windows it creates, and the hooks a window
// implements to take part in the start.
#pragma once

#include <QObject>
#include <QTimer>

#include "core/startup/WindowIds.h"

namespace zr::core::startup {

class IStartupContext {
 public:
  virtual ~IStartupContext() = default;
  // The current window of that identifier (the global of its class), or none.
  virtual QObject* Window(TWindowId id) const = 0;
  // ZRApplicationActive: a window from the third created on is active.
  virtual bool ApplicationActive() const = 0;
};

// The splash window: its one-shot timer finishes the start, and it shows
// its activity indicator meanwhile.
class ISplashWindow {
 public:
  virtual ~ISplashWindow() = default;
  virtual QTimer& CreatesTimer() = 0;
  virtual void StartLoading() = 0;
};

// The password sign-in window: its user field, password field and minimise
// button are enabled at the end of start-up.
class IStartupSignInControls {
 public:
  virtual ~IStartupSignInControls() = default;
  virtual void EnableSignInControls() = 0;
};

// The QR sign-in window: its first poll leaves as soon as the session object exists, while the
// start-up goes on, and its answer waits for the window's showing.
class IStartupQrPoll {
 public:
  virtual ~IStartupQrPoll() = default;
  virtual void PollAhead() = 0;
};

}  // namespace zr::core::startup
