// The windows find each other through the start-up's globals at the time of
// use: the splash timer creates a second home window.
#include "core/signin/windows/SignInStartup.h"

#include <QWidget>

#include "core/neighbours/Neighbours.h"
#include "core/signin/windows/ClientMain1.h"
#include "core/startup/ProgramEnd.h"

namespace zr::core::signin {
namespace {

using startup::TWindowId;

template <class T>
std::function<T*()> Lookup(startup::IStartupContext& context, TWindowId id) {
  return [&context, id] { return dynamic_cast<T*>(context.Window(id)); };
}

TClientMain1Context MakeQrContext(startup::IStartupContext& context, TQrSignInOptions options) {
  TClientMain1Context qr;
  qr.Options = options;
  qr.Windows.Home = Lookup<IHomeWindow>(context, TWindowId::ZRNewHome);
  qr.Windows.ConnectedUserPage = Lookup<IConnectedUserPage>(context, TWindowId::UserConnectedPage);
  qr.Windows.UssdTerminal = [] { return neighbours::UssdTerminalSession(); };
  qr.Windows.PasswordWindow = [&context] { return context.Window(TWindowId::ClientMain); };
  qr.CommandServerWindow = Lookup<QWidget>(context, TWindowId::CommandsManager);
  qr.CloseMainWindow = [&context] {
    if (auto* splash = qobject_cast<QWidget*>(context.Window(TWindowId::Welcome))) splash->close();
    // Ends also when the splash is gone or did not close.
    startup::EndProgram();
  };
  return qr;
}

}  // namespace

void RegisterSignInWindows(startup::StartupWindows& windows, TQrSignInOptions options,
                           std::function<void(QWidget* owner)> showAbout) {
  windows.Register(TWindowId::ClientMain1, [options, showAbout](startup::IStartupContext& context) {
    TClientMain1Context qr = MakeQrContext(context, options);
    qr.ShowAbout = showAbout;
    return std::make_unique<TClientMain1>(std::move(qr));
  });
}

}  // namespace zr::core::signin
