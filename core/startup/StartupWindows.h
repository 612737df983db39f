// The windows the start-up creates, by class name: each class has a factory,
// so the real windows replace their stand-ins as they are built.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "core/startup/StartupContext.h"

namespace zr::core::startup {

// A factory returns the new window (or hidden object); none for the session
// object, whose creation initialises the global session. It may throw.
using WindowFactory = std::function<std::unique_ptr<QObject>(IStartupContext& context)>;

class StartupWindows final {
 public:
  // The fourteen classes of the program entry, in their order.
  static const QStringList& StartupClasses();
  // The five classes the splash timer creates, in their order.
  static const QStringList& SplashTimerClasses();

  void Register(const QString& className, WindowFactory factory);
  bool Has(const QString& className) const;
  // Throws std::out_of_range for a class without a factory.
  std::unique_ptr<QObject> Create(const QString& className, IStartupContext& context) const;

 private:
  QHash<QString, WindowFactory> factories_;
};

// Every start-up class: the splash window, the session object, the QR
// window's stand-in and, for windows still to come, a blank stand-in.
void RegisterDefaultStartupWindows(StartupWindows& windows);

}  // namespace zr::core::startup
