// Slots of the matches window's requests.
#include "votes/competitions/MatchRequests.h"

#include "apps/record/AccessPointValues.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

// Builds the slots for loading and saving matches and passes both requests to the shared row table
// functions. The constant here ties together the log category, the two commands and the slot of
// the vote header. Slot 17 is one that no save slot in MatchColumns uses; a new column must not
// take it.
const TRowTableRequests kMatchRequests{"votes.matches", kMatchesLoadCommand, kMatchesSaveCommand,
                                       17};

}  // namespace

QStringList MatchesLoadSlots(const TMatchesFilter& filter) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 11);
  slotList[0] = filter.ID;
  slotList[1] = QString::number(filter.AccountID);
  slotList[2] = apps::FlagText(filter.WithOddsOnly);
  slotList[3] = apps::DateText(filter.From);
  slotList[4] = apps::DateText(filter.To);
  slotList[5] = QString::number(filter.VoteHeaderID);
  return slotList;
}

QStringList MatchesSaveSlots(const TMatchTable& table, const QString& ID, qint64 AccountID,
                             qint64 VoteHeaderID) {
  return table.SaveSlots({ID, AccountID, VoteHeaderID}, kMatchRequests.HeaderSlot);
}

std::optional<core::Reply> LoadMatches(core::TServerObject& server, const TMatchesFilter& filter) {
  return LoadRowTable(server, kMatchRequests, MatchesLoadSlots(filter));
}

// The table is const here, so RemoveBackquotes has to run beforehand: a backquote inside a value
// would read as its end and shift the values after it.
apps::TOperationReply SaveMatches(core::TServerObject& server, const TMatchTable& table,
                                  const QString& ID, qint64 AccountID, qint64 VoteHeaderID) {
  return SaveRowTable(server, kMatchRequests, MatchesSaveSlots(table, ID, AccountID, VoteHeaderID));
}

// Empty parts don't count: "12,,15" gives true, "12," gives false.
bool SeveralCompetitions(const QString& ID) {
  return ID.split(u',', Qt::SkipEmptyParts).size() >= 2;
}

}  // namespace zr::votes
