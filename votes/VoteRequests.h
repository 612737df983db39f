// The vote editor's load and save: the record's requests with service type
// 3, exchanged with backquotes removed and the encryption layer on.
#pragma once

#include <QStringList>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

// 5 slots: the access point, the account, "3".
QStringList VoteLoadSlots(qint64 ID, qint64 AccountID);
core::RequestResult RequestVoteLoad(core::TServerObject& server, const QStringList& slotList);
// The 132 slots as "ACCOUNT_USSD_ACCESS_POINTS_SAVE".
core::RequestResult RequestVoteSave(core::TServerObject& server, const QStringList& slotList);

}  // namespace zr::votes
