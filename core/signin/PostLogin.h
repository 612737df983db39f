// What follows a sign-in on both roads: privileges, reference-list loaders,
// cached answers, regional information, the session menu's caption, the
// saved connection and the home window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/login/SessionState.h"
#include "core/neighbours/AppsWindows.h"
#include "core/neighbours/IRelationsWindows.h"
#include "core/neighbours/IWalletWindows.h"
#include "core/signin/SignInWindows.h"

namespace zr::core::signin {

// The windows a sign-in reaches; a function may give none.
struct TPostLoginWindows {
  std::function<IHomeWindow*()> Home;
  std::function<IConnectedUserPage*()> ConnectedUserPage;
  std::function<neighbours::IUssdTerminalSession*()> UssdTerminal;
  // The password sign-in window, which receives the loaders' notices.
  std::function<QObject*()> PasswordWindow;
  // The window that ran the sign-in.
  std::function<bool()> SignInWindowVisible;
  std::function<void()> HideSignInWindow;
};

// The loader functions a sign-in starts: four for a personal account, nine
// for a business account (AccountType > 0).
std::vector<int> SignInListFunctions(int AccountType);
void StartSignInListLoaders(int AccountType, QObject* postForm);

// After the field table on both roads: a sign-in from another window tells
// the USSD terminal simulator who is signed in.
void UpdateUssdTerminalUser(const TPostLoginWindows& windows);

// The QR road. `code` is the window's current code, saved for the next start
// when `saveSession`, else forgotten. A failing step ends it silently.
void RunQrPostLogin(const TPostLoginWindows& windows, const TQRSession& code, bool saveSession);

// The password road's own steps and values.
struct TPasswordRoad {
  bool LinkedAccountSwitch = false;  // the user field's tag is not 0
  QString UserField;
  QString PasswordField;  // secret
  std::function<void()> HideBusyIndicator;
  std::function<void()> ClearPasswordField;
  std::function<void()> PlayLogOnSound;
  std::function<neighbours::INewAccountForm*()> NewAccountForm;
  std::function<neighbours::IPresenceAlertWindow*()> PresenceAlert;
};

// The password road after a "USER_LOGIN" that signed in.
void RunPasswordPostLogin(const TPostLoginWindows& windows, const TPasswordRoad& road);

}  // namespace zr::core::signin
