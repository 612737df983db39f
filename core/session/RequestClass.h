// Which platform commands may be answered from the deep cache in restore
// mode, and which carry a secret and so never reach the cache files.
#pragma once

#include <QString>

namespace zr::core {

// True only for commands that read (lists, look-ups, infos, searches,
// balances). Anything unknown is sent: a purchase, transfer, removal or
// publication must never be answered from a stored reply.
bool IsReplayableCommand(const QString& command);

// True for commands whose slots carry a password, PIN or financial code.
bool CarriesSecret(const QString& command);

}  // namespace zr::core
