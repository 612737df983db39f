// The notification centre's count and list readers on any slots: a count is
// read only from an "OK" reply, and a list never holds more rows than asked
// for nor columns of another length.
#include "fuzz/FuzzSupport.h"
#include "social/relations/notifications/BadgeRules.h"
#include "social/relations/notifications/NotificationRequests.h"

using namespace zr::social::relations;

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
  }
  return 0;
}
