// What the start-up offers the windows it creates, and the hooks a window
// implements to take part in the start.
#pragma once

#include <QObject>
#include <QString>

namespace zr::core::startup {

class IStartupContext {
 public:
  virtual ~IStartupContext() = default;
  // The current window of a class (the global of that name), or none.
  virtual QObject* Window(const QString& className) const = 0;
  // ZRApplicationActive: a window from the third created on is active.
  virtual bool ApplicationActive() const = 0;
};

// The password sign-in window: its user field, password field and minimise
// button are enabled at the end of start-up.
class IStartupSignInControls {
 public:
  virtual ~IStartupSignInControls() = default;
  virtual void EnableSignInControls() = 0;
};

}  // namespace zr::core::startup
