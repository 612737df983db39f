// ZR_ACCEPT_PHOTO_SUGGESTION and ACCOUNT_GROUP_MEMBER_ADD.
#include "social/feed/ItemActionRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

const QString kCategory = QStringLiteral("social");
constexpr int kAcceptSlots = 7;
constexpr int kJoinSlots = 11;

}  // namespace

QStringList AcceptPhotoSuggestionSlots(qint64 NEng) {
  QStringList slotList(kAcceptSlots);
  slotList[0] = QString::number(NEng);
  return slotList;
}

TAcceptPhotoResult AcceptPhotoSuggestion(core::TServerObject& server, qint64 NEng) {
  TAcceptPhotoResult accepted;
  const core::RequestResult result = core::SendLogged(
      server, kCategory, "ZR_ACCEPT_PHOTO_SUGGESTION", AcceptPhotoSuggestionSlots(NEng));
  if (!result) return accepted;
  accepted.Status = result->Text(0);
  if (accepted.Status == QStringLiteral("OK"))
    accepted.ImageID = result->Int64(1).value_or(0);
  else
    accepted.RefusalText = result->Text(1);
  return accepted;
}

QStringList GroupMemberAddSlots(qint64 GroupID, qint64 UserIDRoot, qint64 AccountID) {
  QStringList slotList(kJoinSlots);
  slotList[0] = QString::number(GroupID);
  slotList[1] = QString::number(UserIDRoot);
  slotList[2] = QString::number(AccountID);
  slotList[3] = QStringLiteral("0");
  slotList[4] = QStringLiteral("0");
  return slotList;
}

TGroupJoinResult GroupMemberJoin(core::TServerObject& server, qint64 GroupID, qint64 UserIDRoot,
                                 qint64 AccountID) {
  const core::RequestResult result =
      core::SendLogged(server, kCategory, "ACCOUNT_GROUP_MEMBER_ADD",
                       GroupMemberAddSlots(GroupID, UserIDRoot, AccountID));
  if (!result) return {};
  return {true, result->Text(0), result->Text(1)};
}

}  // namespace zr::social::feed
