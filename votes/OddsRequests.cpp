// Slots of the odds window's requests.
#include "votes/OddsRequests.h"

#include "apps/common/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

// Builds the slot lists of the odds load and save and sends them as logged requests. A load hands
// back the reply as it came, or nothing; a save carries only the rows that count as changed and
// reads the answer into an operation reply.
QString Category() {
  return QStringLiteral("votes.odds");
}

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
  QStringList slotList;
  core::InitializeDataBuffer(slotList, 32);
  slotList[0] = ID;
  slotList[1] = QString::number(AccountID);
  // The row count is known only once the rows are appended. Slots 2 and 11 are assigned after
  // that, so they replace anything a column may have put there.
  const int sent = AppendChangedRows(table.Table(), OddsColumns(), OddsFlags(), slotList);
  slotList[2] = QString::number(sent);
  slotList[11] = QString::number(VoteHeaderID);
  return slotList;
}

std::optional<core::Reply> LoadOdds(core::TServerObject& server, const QString& ID,
                                    qint64 AccountID, const QString& CompetitionID) {
  core::RequestResult result = apps::SendLogged(server, Category(), kOddsLoadCommand,
                                                OddsLoadSlots(ID, AccountID, CompetitionID));
  // Only a failed exchange gives nullopt; the content of a reply is not looked at here.
  if (!result) return std::nullopt;
  return std::move(*result);
}

apps::TOperationReply SaveOdds(core::TServerObject& server, const TOddsTable& table,
                               const QString& ID, qint64 AccountID, qint64 VoteHeaderID) {
  return apps::ReadOperationReply(
      apps::SendLogged(server, Category(), kOddsSaveCommand,
                       OddsSaveSlots(table, ID, AccountID, VoteHeaderID), false));
}

}  // namespace zr::votes
