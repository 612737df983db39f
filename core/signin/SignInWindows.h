// What the sign-in roads need of the core's own windows they open or fill;
// each window implements its interface, tests fake it.
#pragma once

#include <QString>

namespace zr::core::signin {

// The home window (TZRNewHome).
class IHomeWindow {
 public:
  virtual ~IHomeWindow() = default;
  // Fills the window for the signed-in session.
  virtual void InitDev() = 0;
  virtual void ShowHome() = 0;
  virtual bool HomeVisible() const = 0;
  virtual void CloseHome() = 0;
};

// The connected-user page (TUserConnectedPage), never shown itself.
class IConnectedUserPage {
 public:
  virtual ~IConnectedUserPage() = default;
  virtual void SetPageCaption(const QString& caption) = 0;
  // LabelSettings.
  virtual void SetSettingsLinkVisible(bool visible) = 0;
};

// The QR sign-in window (TClientMain1), as sign-out reaches it.
class IQrSignInWindow {
 public:
  virtual ~IQrSignInWindow() = default;
  // Empties the code and the poll counter once the session is signed out
  // (SignOutDeliberately), so the next poll asks for a new code.
  virtual void ClearQrSession() = 0;
  virtual void ShowSignInWindow() = 0;
};

}  // namespace zr::core::signin
