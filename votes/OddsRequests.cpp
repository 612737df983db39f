// Slots of the odds window's requests.
#include "votes/OddsRequests.h"

#include "apps/common/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::votes {
namespace {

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
  const int sent = AppendChangedRows(table.Table(), OddsColumns(), OddsFlags(), slotList);
  slotList[2] = QString::number(sent);
  slotList[11] = QString::number(VoteHeaderID);
  return slotList;
}

core::RequestResult RequestOddsLoad(core::TServerObject& server, const QStringList& slotList) {
  return apps::SendLogged(server, Category(), kOddsLoadCommand, slotList);
}

core::RequestResult RequestOddsSave(core::TServerObject& server, const QStringList& slotList) {
  return apps::SendLogged(server, Category(), kOddsSaveCommand, slotList, false);
}

}  // namespace zr::votes
