// The post-login requests "ACCOUNT_PRIVILEGES_AND_ALERT" and
// "GET_CLIENT_REGIONAL_INFOS": slots, reply reading, and their tasks.
#pragma once

#include "core/request/RequestResult.h"

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

// The account-level privileges and alert switches, from a worker thread.
// A reading failure stops at the slot that failed; what was read stays. A
// failed request changes nothing and is returned.
RequestResult LoadAccountPrivileges(TLogin& session);
// Runs LoadAccountPrivileges in a pool task.
void StartAccountPrivileges();

RequestResult RequestClientRegionalInfos();
// Applies a reply on the main thread: nothing unless its status is "OK".
void ApplyClientRegionalInfos(TLogin& session, const Reply& reply);
// The request in a pool task; the reply applied on the main thread.
void StartClientRegionalInfos();

}  // namespace zr::core::signin
