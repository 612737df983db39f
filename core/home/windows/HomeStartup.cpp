// The windows find each other through the start-up's globals at the time of
// use, as the sign-in windows do.
#include "core/home/windows/HomeStartup.h"

#include "core/home/windows/AboutZR.h"
#include "core/home/windows/ClientMain.h"
#include "core/home/windows/UserConnectedPage.h"
#include "core/home/windows/ZRNewHome.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/OwnedDialogs.h"

namespace zr::core::home {
namespace {

using startup::TWindowId;

// Wraps a window lookup in a function that asks the context anew at each call, so it can be built
// before the window exists. The dynamic_cast gives null when the window is absent or does not
// implement T, so callers test the result. The context is held by reference and must outlive the
// returned function.
template <class T>
std::function<T*()> Lookup(startup::IStartupContext& context, TWindowId id) {
  return [&context, id] { return dynamic_cast<T*>(context.Window(id)); };
}

signin::TPostLoginWindows PostLoginWindows(startup::IStartupContext& context) {
  signin::TPostLoginWindows windows;
  windows.Home = Lookup<signin::IHomeWindow>(context, TWindowId::ZRNewHome);
  windows.ConnectedUserPage =
      Lookup<signin::IConnectedUserPage>(context, TWindowId::UserConnectedPage);
  windows.UssdTerminal = [] { return neighbours::UssdTerminalSession(); };
  windows.PasswordWindow = [&context] { return context.Window(TWindowId::ClientMain); };
  // qobject_cast turns null into null, so a sign-in window that does not exist counts as not
  // visible.
  windows.SignInWindowVisible = [&context] {
    auto* window = qobject_cast<QWidget*>(context.Window(TWindowId::ClientMain));
    return window && window->isVisible();
  };
  windows.HideSignInWindow = [&context] {
    if (auto* window = qobject_cast<QWidget*>(context.Window(TWindowId::ClientMain)))
      core::windows::HideWithOwnedDialogs(window);
  };
  return windows;
}

std::unique_ptr<QObject> MakeClientMain(startup::IStartupContext& context) {
  TClientMainContext main;
  main.Windows = PostLoginWindows(context);
  // The raw pointer is borrowed: the shared pointer in Neighbours keeps ownership, and a subsystem
  // that is not there gives null.
  main.NewAccountForm = [] { return neighbours::Neighbours().Wallet.get(); };
  main.PresenceAlert = [] { return neighbours::Neighbours().Relations.get(); };
  main.ShowAbout = &ShowAboutZR;
  return std::make_unique<TClientMain>(std::move(main));
}

std::unique_ptr<QObject> MakeConnectedPage(startup::IStartupContext& context) {
  TConnectedPageContext page;
  page.QrWindow = Lookup<signin::IQrSignInWindow>(context, TWindowId::ClientMain1);
  // Built again at each call. A window that is missing or is not a widget is left out, so the list
  // holds no null pointers for the sign-out's comparison.
  page.KeptWindows = [&context] {
    QList<QWidget*> kept;
    for (TWindowId id : {TWindowId::Welcome, TWindowId::ClientMain1})
      if (auto* window = qobject_cast<QWidget*>(context.Window(id))) kept << window;
    return kept;
  };
  return std::make_unique<TUserConnectedPage>(std::move(page));
}

std::unique_ptr<QObject> MakeHome(startup::IStartupContext& context) {
  THomeContext home;
  home.QrWindow = Lookup<signin::IQrSignInWindow>(context, TWindowId::ClientMain1);
  home.ConnectedUserPage = Lookup<TUserConnectedPage>(context, TWindowId::UserConnectedPage);
  home.PasswordWindow = Lookup<QWidget>(context, TWindowId::ClientMain);
  home.NotificationBar = Lookup<INotificationBar>(context, TWindowId::ZRNotifications);
  return std::make_unique<TZRNewHome>(std::move(home));
}

}  // namespace

// Hands over the factory functions, not finished windows. Each factory fills its window's context
// with lookups, which is why the three can refer to each other whatever the order they are built
// in.
void RegisterHomeWindows(startup::StartupWindows& windows) {
  windows.Register(TWindowId::ClientMain, &MakeClientMain);
  windows.Register(TWindowId::UserConnectedPage, &MakeConnectedPage);
  windows.Register(TWindowId::ZRNewHome, &MakeHome);
}

}  // namespace zr::core::home
