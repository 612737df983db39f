// The privilege pairs that money, purchase and publishing operations check:
// the account's and the signed-in user's of one name, read by
// core::PrivilegeGranted.
#pragma once

#include "core/login/SessionState.h"

namespace zr::wallet {

// One privilege of the set (for example &core::TPrivilegeSet::CanBuy).
using TPrivilege = int core::TPrivilegeSet::*;

// The session's pair; when either is missing, "You have no privileges for
// this operation..." under "Information" and false.
bool CheckPrivilegePair(TPrivilege privilege);

}  // namespace zr::wallet
