// The relations readers on any slots: no row is read past what its columns
// hold, and a request reply is sent only on "OK".
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "social/relations/RelationRequests.h"
#include "social/relations/SubscriptionRequests.h"
#include "social/relations/UsersSearchRequests.h"
#include "social/relations/UsersSelectRequests.h"

using namespace zr::social::relations;

namespace {

// Readers bound rows by the longest column they read, so by the longest slot.
qsizetype MostHeld(const QStringList& slotList) {
  qsizetype most = 1;
  for (const QString& cell : slotList) most = std::max(most, cell.count(QChar(u'`')) + 1);
  return most;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  const qsizetype held = MostHeld(slotList);
  for (TRelationList list :
       {TRelationList::Confirmed, TRelationList::Pending, TRelationList::Suggestions}) {
    const auto rows = ReadRelationList(reply, list);
    ZR_FUZZ_CHECK(qsizetype(rows.size()) <= held);
    for (const TRelationRecord& row : rows) (void)RowLook(list, row);
  }
  if (const auto page = ReadMembersPage(reply)) {
    ZR_FUZZ_CHECK(qsizetype(page->Rows.size()) <= held);
    for (const TMemberRecord& row : page->Rows) (void)MemberLook(0, 1002, row);
  }
  for (bool newSearch : {true, false}) {
    const TSearchPage page = ReadSearchPage(reply, newSearch);
    ZR_FUZZ_CHECK(qsizetype(page.Rows.size()) <= held);
    for (const TSearchResult& row : page.Rows) {
      (void)ResultTexts(row);
      (void)ResultActionText(0, row);
    }
  }
  if (const auto users = ReadSelectableUsers(reply))
    ZR_FUZZ_CHECK(qsizetype(users->size()) <= held);
  const TAcceptOutcome accept = ReadAcceptReply(reply);
  ZR_FUZZ_CHECK(!accept.Accepted || accept.Done);
  const TFriendRequestOutcome request = ReadFriendRequestReply(reply);
  ZR_FUZZ_CHECK(!request.Sent || reply.Text(0) == u"OK");
  return 0;
}
