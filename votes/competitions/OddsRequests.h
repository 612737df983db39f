// The odds window's load of one match's odds types and the save of the
// changed ones.
#pragma once

#include <QStringList>
#include <optional>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"
#include "votes/competitions/OddsTable.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr auto kOddsLoadCommand = "ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES_ODDS";
inline constexpr auto kOddsSaveCommand = "ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES_ODDS";

// 5 slots: the match, the account, the competitions.
QStringList OddsLoadSlots(const QString& ID, qint64 AccountID, const QString& CompetitionID);
// 32 slots: the changed rows only.
QStringList OddsSaveSlots(const TOddsTable& table, const QString& ID, qint64 AccountID,
                          qint64 VoteHeaderID);

// Failures are logged and read as no reply (or an unanswered one); the save
// keeps its backquotes.
std::optional<core::Reply> LoadOdds(core::TServerObject& server, const QString& ID,
                                    qint64 AccountID, const QString& CompetitionID);
apps::TOperationReply SaveOdds(core::TServerObject& server, const TOddsTable& table,
                               const QString& ID, qint64 AccountID, qint64 VoteHeaderID);

}  // namespace zr::votes
