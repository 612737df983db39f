// Privilege pair checks.
#include "wallet/common/PrivilegePairs.h"

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::wallet {

// Reads the session's privileges at the moment of the call and, on refusal, tells the user itself,
// so a caller just stops on false.
bool CheckPrivilegePair(TPrivilege privilege) {
  if (core::PrivilegeGranted(core::Login().Privileges.Get(), privilege)) return true;
  core::windows::DialogProvider()->ShowMessage(
      QStringLiteral("You have no privileges for this operation..."), QStringLiteral("Information"),
      0, 0, -1);
  return false;
}

}  // namespace zr::wallet
