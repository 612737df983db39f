// The post-login requests "ACCOUNT_PRIVILEGES_AND_ALERT" and
// "GET_CLIENT_REGIONAL_INFOS": slots, reply reading, and their tasks.
#pragma once

#include <QStringList>

namespace zr::core {
class TLogin;
}

namespace zr::core::signin {

// The account-level privileges and alert switches, from a worker thread.
// A failure stops at the slot that failed; what was read stays.
void LoadAccountPrivileges(TLogin& session);
// Runs LoadAccountPrivileges in a pool task.
void StartAccountPrivileges();

// The request's reply slots (empty when there is none).
QStringList RequestClientRegionalInfos();
// Applies a reply on the main thread: nothing unless slot 0 is "OK".
void ApplyClientRegionalInfos(TLogin& session, const QStringList& reply);
// The request in a pool task; the reply applied on the main thread.
void StartClientRegionalInfos();

}  // namespace zr::core::signin
