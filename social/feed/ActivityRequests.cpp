// Both exchanges are sent uncached: they change the platform's state.
#include "social/feed/ActivityRequests.h"

#include <QStringList>

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

const QString kCategory = QStringLiteral("social");

QStringList Slots(int count, std::initializer_list<QString> first) {
  QStringList slotList(first);
  while (slotList.size() < count) slotList << QString();
  return slotList;
}

std::optional<TItemReply> Lines(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  return TItemReply{result->Text(0), result->Text(1)};
}

}  // namespace

std::optional<TItemReply> GroupMemberJoin(core::TServerObject& server, qint64 GroupID,
                                          qint64 UserIDRoot, qint64 AccountID) {
  return Lines(core::SendLogged(
      server, kCategory, QStringLiteral("ACCOUNT_GROUP_MEMBER_ADD"),
      Slots(11, {QString::number(GroupID), QString::number(UserIDRoot), QString::number(AccountID),
                 QStringLiteral("0"), QStringLiteral("0")})));
}

std::optional<TItemReply> AcceptPhotoSuggestion(core::TServerObject& server, qint64 NEng) {
  return Lines(core::SendLogged(server, kCategory, QStringLiteral("ZR_ACCEPT_PHOTO_SUGGESTION"),
                                Slots(7, {QString::number(NEng)})));
}

}  // namespace zr::social::feed
