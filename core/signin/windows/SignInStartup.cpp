// The windows find each other through the start-up's globals at the time of
// use: the splash timer creates a second home window.
#include "core/signin/windows/SignInStartup.h"

#include <QCoreApplication>
#include <QWidget>

#include "core/signin/windows/ClientMain1.h"
#include "core/signin/windows/ZRNewHomeStandIn.h"

namespace zr::core::signin {
namespace {

template <class T>
std::function<T*()> Lookup(startup::IStartupContext& context, const char* className) {
  return [&context, name = QString::fromLatin1(className)] {
    return dynamic_cast<T*>(context.Window(name));
  };
}

TClientMain1Context MakeQrContext(startup::IStartupContext& context, TQrSignInOptions options) {
  TClientMain1Context qr;
  qr.Options = options;
  qr.Windows.Home = Lookup<IHomeWindow>(context, "TZRNewHome");
  qr.Windows.ConnectedUserPage = Lookup<IConnectedUserPage>(context, "TUserConnectedPage");
  qr.Windows.UssdTerminal = Lookup<IUssdTerminalSession>(context, "TPhoneUSSD");
  qr.Windows.PasswordWindow = [&context] { return context.Window(QStringLiteral("TClientMain")); };
  qr.CommandServerWindow = Lookup<QWidget>(context, "TCommandsManager");
  qr.CloseMainWindow = [&context] {
    if (auto* splash = qobject_cast<QWidget*>(context.Window(QStringLiteral("TWelcome"))))
      splash->close();
    else
      QCoreApplication::quit();
  };
  return qr;
}

}  // namespace

void RegisterSignInWindows(startup::StartupWindows& windows, TQrSignInOptions options) {
  windows.Register(QStringLiteral("TClientMain1"), [options](startup::IStartupContext& context) {
    return std::make_unique<TClientMain1>(MakeQrContext(context, options));
  });
  windows.Register(QStringLiteral("TZRNewHome"), [](startup::IStartupContext& context) {
    return std::make_unique<TZRNewHomeStandIn>(Lookup<IQrSignInWindow>(context, "TClientMain1"));
  });
}

}  // namespace zr::core::signin
