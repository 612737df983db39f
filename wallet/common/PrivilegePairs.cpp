// Privilege pair checks.
#include "wallet/common/PrivilegePairs.h"

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::wallet {

bool Granted(int value) {
  return value != core::kUnknown && value != 0;
}

bool PairGranted(const core::TSessionPrivileges& privileges, TPrivilege privilege) {
  return Granted(privileges.Account.*privilege) && Granted(privileges.User.*privilege);
}

bool CheckPrivilegePair(TPrivilege privilege) {
  if (PairGranted(core::Login().Privileges.Get(), privilege)) return true;
  core::windows::DialogProvider()->ShowMessage(
      QStringLiteral("You have no privileges for this operation..."), QStringLiteral("Information"),
      0, 0, -1);
  return false;
}

}  // namespace zr::wallet
