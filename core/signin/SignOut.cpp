// The flags first, so a poll reply arriving meanwhile is already ignored.
#include "core/signin/SignOut.h"

#include "core/login/Login.h"

namespace zr::core::signin {

TSignOutTicket BeginSignOut(const TLogin& session, bool ReleaseOnly) {
  return {session.SignInCount.load(), ReleaseOnly};
}

bool CompleteSignOut(TLogin& session, const TSignOutTicket& ticket) {
  // A ticket taken at count 3 is refused once the count reads 4. The test comes first, so a
  // refused ticket changes no flag of the newer session.
  if (session.SignInCount.load() != ticket.SignInCount) return false;
  session.UserConnected = false;
  session.JustDisconnected = true;
  session.ForceDisconnect = false;
  session.ForgetQRSession();
  session.RecordDeliberateSignOut();
  if (session.AutoLoginEnabled.load() == 0) session.ForgetAutoLoginPwd();
  if (!ticket.ReleaseOnly) session.SetNoUserConnected();
  return true;
}

void SignOutDeliberately(TLogin& session) {
  // Taking and completing the ticket in one expression leaves no wait between them.
  CompleteSignOut(session, BeginSignOut(session, false));
}

}  // namespace zr::core::signin
