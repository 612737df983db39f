// The matches window's load and save: the period and odds filter out, the
// changed rows of the table back with the backquotes they are joined by.
#pragma once

#include <QDate>
#include <QStringList>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"
#include "votes/competitions/MatchTable.h"

namespace zr::core {
class TServerObject;
}

namespace zr::votes {

inline constexpr auto kMatchesLoadCommand = "ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES";
inline constexpr auto kMatchesSaveCommand = "ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES";

struct TMatchesFilter {
  QString ID;
  qint64 AccountID = 0;
  bool WithOddsOnly = true;
  QDate From, To;
  qint64 VoteHeaderID = 0;
};

// 11 slots.
QStringList MatchesLoadSlots(const TMatchesFilter& filter);
// 32 slots: the changed rows only.
QStringList MatchesSaveSlots(const TMatchTable& table, const QString& ID, qint64 AccountID,
                             qint64 VoteHeaderID);

// Failures are logged and read as no reply (or an unanswered one); the save
// keeps its backquotes.
std::optional<core::Reply> LoadMatches(core::TServerObject& server, const TMatchesFilter& filter);
apps::TOperationReply SaveMatches(core::TServerObject& server, const TMatchTable& table,
                                  const QString& ID, qint64 AccountID, qint64 VoteHeaderID);

// The window's view: several competitions when `ID` holds two or more.
bool SeveralCompetitions(const QString& ID);

}  // namespace zr::votes
