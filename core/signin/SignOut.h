// The session's side of a sign-out the user asked for, written in one place
// so the home window and the QR window cannot drift apart.
#pragma once

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

// Not connected, the QR poll's next reply ignored, no forced sign-out
// pending, the saved QR connection forgotten, the choice kept in
// "Config.ini" and the account fields emptied.
void SignOutDeliberately(TLogin& session);

}  // namespace zr::core::signin
