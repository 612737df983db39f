// The notification centre's count and list readers on any slots: a count is
// read only from an "OK" reply, and a list never holds more rows than asked
// for nor columns of another length; the four row readers and the picture
// and actor choice take any row of it.
#include "fuzz/FuzzSupport.h"
#include "social/relations/notifications/BadgeRules.h"
#include "social/relations/notifications/NotificationColumns.h"
#include "social/relations/notifications/NotificationLook.h"
#include "social/relations/notifications/NotificationRequests.h"

using namespace zr::social::relations;

namespace {

void ReadRows(TReplyKind kind, const TListReply& list) {
  for (int row = 0; row <= list.Rows; ++row) {
    switch (kind) {
      case TReplyKind::SocialList:
        if (const auto f = ReadNotificationRow(list, row)) {
          const auto picture = PictureChoice(f->NBImages, f->ImagesIDs, 0);
          if (picture) ZR_FUZZ_CHECK(picture->OtherPhotos.size() < qMax(1, f->NBImages));
          const auto actor = ActorChoice(f->NBUsersCount, f->UsersIDs);
          if (actor) ZR_FUZZ_CHECK(actor->OtherActors.size() < qMax(1, f->NBUsersCount));
          NotificationDateLine(f->DateTime, f->MediaDevice);
          NotificationHeader(*f);
        }
        break;
      case TReplyKind::ContactsList:
        ReadInvitationRow(list, row);
        break;
      case TReplyKind::SalesList:
        if (const auto f = ReadSaleRow(list, row)) SaleBody(*f);
        break;
      default:
        if (const auto f = ReadChatRow(list, row)) ChatBody(*f);
    }
    ZR_FUZZ_CHECK(row < list.Rows || !ReadNotificationRow(list, row));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  for (const TLoadRow& row : LoadTable()) {
    const TLoadOutcome outcome = ReadLoadReply(row.Load, reply);
    if ((outcome.Social || outcome.Count) && outcome.Done) ZR_FUZZ_CHECK(reply.Text(0) == u"OK");
    if (outcome.Social) {
      const TBadgeOutcome badge =
          SocialBadgeRule(outcome.Social->SocialCountNotifAll, outcome.Social->SocialCountNotif0,
                          outcome.Social->SocialMaxNotifAll, {});
      ZR_FUZZ_CHECK(!badge.Badge.Visible || badge.Badge.Text.toLongLong() >= 1);
    }
    if (!outcome.List) continue;
    ZR_FUZZ_CHECK(outcome.List->Rows >= 0);
    for (const QStringList& column : outcome.List->Columns)
      ZR_FUZZ_CHECK(column.size() == outcome.List->Rows);
    ReadRows(row.Reply, *outcome.List);
  }
  return 0;
}
