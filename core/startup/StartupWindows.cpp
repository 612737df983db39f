// The registry and the default set of start-up windows.
#include "core/startup/StartupWindows.h"

#include <stdexcept>

#include "core/login/Login.h"
#include "core/threads/SessionTimers.h"
#include "core/startup/windows/ClientMain1StandIn.h"
#include "core/startup/windows/StandInWindow.h"
#include "core/startup/windows/Welcome.h"

namespace zr::core::startup {
namespace {

// Creating the session object: its form's creation, then its timers, which
// find the marks of the current home and QR windows at each tick.
std::unique_ptr<QObject> CreateSession(IStartupContext& context) {
  Login().Initialise();
  auto timers = std::make_unique<TSessionTimers>();
  TInternetBannerTargets targets;
  targets.HomeMark = [&context] {
    return dynamic_cast<INoConnectionMark*>(context.Window(QStringLiteral("TZRNewHome")));
  };
  targets.QRMark = [&context] {
    return dynamic_cast<INoConnectionMark*>(context.Window(QStringLiteral("TClientMain1")));
  };
  targets.ApplicationActive = [&context] { return context.ApplicationActive(); };
  timers->SetBannerTargets(std::move(targets));
  return timers;
}

}  // namespace

const QStringList& StartupWindows::StartupClasses() {
  static const QStringList classes = {
      "TWelcome",           "TClientMain1",       "TMesssages",      "TClientMain",
      "TZRIcon",            "TLogin",             "TScriptsList",    "TZRNotifications",
      "TUserConnectedPage", "TMultipurposeLayer", "TCommandsManager", "TIExpressionBuilder",
      "TUserInput",         "TZRNewHome"};
  return classes;
}

const QStringList& StartupWindows::SplashTimerClasses() {
  static const QStringList classes = {"TZRNewHome", "TOUINON", "TUserConnectedPage",
                                      "TCalendarRH", "TZRMessage"};
  return classes;
}

void StartupWindows::Register(const QString& className, WindowFactory factory) {
  factories_.insert(className, std::move(factory));
}

bool StartupWindows::Has(const QString& className) const { return factories_.contains(className); }

std::unique_ptr<QObject> StartupWindows::Create(const QString& className,
                                                IStartupContext& context) const {
  const auto it = factories_.constFind(className);
  if (it == factories_.cend())
    throw std::out_of_range("no factory for window class " + className.toStdString());
  return (*it)(context);
}

void RegisterDefaultStartupWindows(StartupWindows& windows) {
  QStringList classes = StartupWindows::StartupClasses() + StartupWindows::SplashTimerClasses();
  classes.removeDuplicates();
  for (const QString& name : classes)
    windows.Register(name, [name](IStartupContext&) { return std::make_unique<TStandInWindow>(name); });
  windows.Register(QStringLiteral("TWelcome"),
                   [](IStartupContext&) { return std::make_unique<TWelcome>(); });
  windows.Register(QStringLiteral("TClientMain1"),
                   [](IStartupContext&) { return std::make_unique<TClientMain1StandIn>(); });
  windows.Register(QStringLiteral("TLogin"), &CreateSession);
}

}  // namespace zr::core::startup
