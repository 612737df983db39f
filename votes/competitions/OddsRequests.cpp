// Slots of the odds window's requests.
#include "votes/competitions/OddsRequests.h"

#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

// Builds the slots for loading one match's odds and saving the changed ones, then hands them to
// the shared row table functions. The constant supplies the log category, commands and header slot
// to both paths. Slot 11 lies just past the highest save slot in OddsColumns, 10, so the vote
// header overwrites no column.
const TRowTableRequests kOddsRequests{"votes.odds", kOddsLoadCommand, kOddsSaveCommand, 11};

}  // namespace

QStringList OddsLoadSlots(const QString& ID, qint64 AccountID, const QString& CompetitionID) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 5);
  slotList[0] = ID;
  slotList[1] = QString::number(AccountID);
  slotList[2] = CompetitionID;
  return slotList;
}

QStringList OddsSaveSlots(const TOddsTable& table, const QString& ID, qint64 AccountID,
                          qint64 VoteHeaderID) {
  return table.SaveSlots({ID, AccountID, VoteHeaderID}, kOddsRequests.HeaderSlot);
}

std::optional<core::Reply> LoadOdds(core::TServerObject& server, const QString& ID,
                                    qint64 AccountID, const QString& CompetitionID) {
  return LoadRowTable(server, kOddsRequests, OddsLoadSlots(ID, AccountID, CompetitionID));
}

// Sends the texts as they stand in the table, so Clean must have run before this call.
apps::TOperationReply SaveOdds(core::TServerObject& server, const TOddsTable& table,
                               const QString& ID, qint64 AccountID, qint64 VoteHeaderID) {
  return SaveRowTable(server, kOddsRequests, OddsSaveSlots(table, ID, AccountID, VoteHeaderID));
}

}  // namespace zr::votes
