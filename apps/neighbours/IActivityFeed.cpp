// The social feed's registration point.
#include "apps/neighbours/IActivityFeed.h"

#include "core/request/RequestResult.h"
#include "core/wire/FieldLists.h"

namespace zr::apps::neighbours {
namespace {

// Splits the activity reply into columns of bounded length and holds the registered social feed.
std::shared_ptr<IActivityFeed>& Registered() {
  static std::shared_ptr<IActivityFeed> feed;
  return feed;
}

}  // namespace

std::optional<TActivityReply> ReadActivityReply(const core::Reply& reply) {
  const std::optional<qint32> claimed = reply.Int(0);
  if (!claimed) return std::nullopt;
  const QStringList& slotList = reply.Slots();
  TActivityReply read;
  // mid(2, 59) takes slots 2 to 60, the activity columns alone, so slot 1 has no say in the row
  // count. Columns 0 and 1 of the result stay empty.
  read.Rows = core::HeldRowCount(*claimed, slotList.mid(2, kActivityColumnCount - 2));
  for (int slot = 2; slot < kActivityColumnCount; ++slot)
    read.Columns[std::size_t(slot)] = core::UnpackColumn(reply.Text(slot), read.Rows);
  return read;
}

std::shared_ptr<IActivityFeed> ActivityFeed() {
  return Registered();
}

void SetActivityFeed(std::shared_ptr<IActivityFeed> feed) {
  Registered() = std::move(feed);
}

}  // namespace zr::apps::neighbours
