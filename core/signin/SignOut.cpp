// The flags first, so a poll reply arriving meanwhile is already ignored.
#include "core/signin/SignOut.h"

#include "core/login/Login.h"

namespace zr::core::signin {

void SignOutDeliberately(TLogin& session) {
  session.UserConnected = false;
  session.JustDisconnected = true;
  session.ForceDisconnect = false;
  session.ForgetQRSession();
  session.RecordDeliberateSignOut();
  session.SetNoUserConnected();
}

}  // namespace zr::core::signin
