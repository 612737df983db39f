// The session's side of a sign-out the user asked for, written in one place
// so the home window and the QR window cannot drift apart.
#pragma once

#include <QtGlobal>

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

// What a sign-out knew when it began.
struct TSignOutTicket {
  quint64 SignInCount = 0;
  bool ReleaseOnly = false;  // an account switch: the session's data stays
};

TSignOutTicket BeginSignOut(const TLogin& session, bool ReleaseOnly);

// The platform confirmed the sign-out: not connected, the QR poll's next
// reply ignored, no forced sign-out pending, the saved QR connection
// forgotten, "LastUserDisconnected" = 1, the saved password forgotten unless
// automatic sign-in is on and, for a full sign-out, the account fields
// emptied. Nothing happens when a sign-in came since the ticket was taken
// (false): that newer session is not signed out.
bool CompleteSignOut(TLogin& session, const TSignOutTicket& ticket);

// A full sign-out at once.
void SignOutDeliberately(TLogin& session);

}  // namespace zr::core::signin
