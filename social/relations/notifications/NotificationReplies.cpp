// The count and list readers of the notification centre.
#include "social/relations/notifications/NotificationReplies.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"

namespace zr::social::relations {
namespace {

// Turns the text slots of a server reply into typed values, or into nothing when a required slot
// does not fit. A count reply has to say OK in slot 0 before its numbers are read; a list reply
// carries its row count there, and its columns lie in a slot range chosen by the reply kind. The
// first slot of that range travels with the columns, so later code can ask for a column by its
// reply slot.
struct TColumnRange {
  int First;
  int Last;
};

TColumnRange ColumnsOf(TReplyKind kind) {
  switch (kind) {
    case TReplyKind::SocialList:
      return {2, 39};
    case TReplyKind::ContactsList:
      return {1, 20};
    case TReplyKind::SalesList:
      return {2, 14};
    default:
      return {1, 14};
  }
}

bool Ok(const core::Reply& reply) {
  return reply.Text(0) == u"OK";
}

}  // namespace

// With FirstSlot 2, slot 5 reads Columns[3], while slot 1 gives index -1 and the shared empty
// list. The result is a reference into this object, so it must not outlive the list reply.
const QStringList& TListReply::Column(int slot) const {
  static const QStringList empty;
  const int index = slot - FirstSlot;
  return index >= 0 && index < int(Columns.size()) ? Columns[std::size_t(index)] : empty;
}

std::optional<TSocialCounts> ReadSocialCounts(const core::Reply& reply) {
  if (!Ok(reply)) return std::nullopt;
  int values[6];
  // Slots 1 to 6 fill the struct in the order its fields are declared; reordering those fields
  // would silently swap the counts.
  for (int i = 0; i < 6; ++i) {
    const std::optional<qint32> value = core::SlotToInt(reply.Text(i + 1));
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  TSocialCounts counts{values[0], values[1], values[2], values[3], values[4], values[5]};
  counts.NewRecharges = reply.Text(7);
  counts.SettledBills = reply.Text(8);
  counts.UsersMessage = reply.Text(9);
  return counts;
}

std::optional<TSingleCount> ReadSingleCount(const core::Reply& reply) {
  if (!Ok(reply)) return std::nullopt;
  const std::optional<qint32> count = core::SlotToInt(reply.Text(1));
  if (!count) return std::nullopt;
  return TSingleCount{*count, reply.Text(1)};
}

std::optional<TListReply> ReadListReply(const core::Reply& reply, TReplyKind kind) {
  const std::optional<qint32> rows = core::SlotToInt(reply.Text(0));
  if (!rows || *rows < 0) return std::nullopt;
  const TColumnRange range = ColumnsOf(kind);
  std::vector<int> columnSlots;
  // Both ends belong to the range: a sales list, 2 to 14, asks for 13 columns.
  for (int slot = range.First; slot <= range.Last; ++slot) columnSlots.push_back(slot);
  TListReply list;
  list.FirstSlot = range.First;
  // Rows takes the number the unpacking returns, not the one announced in slot 0.
  list.Rows = apps::UnpackColumns(reply, *rows, columnSlots, list.Columns);
  return list;
}

}  // namespace zr::social::relations
