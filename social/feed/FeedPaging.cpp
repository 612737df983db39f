// The own activity of a new-activities reply and the lift of a newer item.
#include "social/feed/FeedPaging.h"

namespace zr::social::feed {
namespace {

constexpr int kAboveOlder = 12;

qint64 Id(const QStringList& column, int row) {
  return row < column.size() ? column[row].toLongLong() : 0;
}

}  // namespace

std::optional<int> FindOwnActivity(const TActivityColumns& columns, int rows, qint64 viewerUserID,
                                   bool ownPage, qint64 pageUserID) {
  const QStringList& authors = columns[kSlotUserID];
  const QStringList& pages = columns[kSlotUserIDPage];
  for (int row = 0; row < rows; ++row)
    if (Id(authors, row) == viewerUserID && (ownPage || Id(pages, row) == pageUserID)) return row;
  return std::nullopt;
}

std::optional<int> RepositionY(std::span<const TItemPlace> items, int index) {
  if (index < 0 || std::size_t(index) >= items.size() || !items[std::size_t(index)].Shown)
    return std::nullopt;
  const TItemPlace& own = items[std::size_t(index)];
  int y = own.Y;
  // The last item is not examined: it is the newest one placed.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const TItemPlace& other = items[i];
    if (int(i) == index || !other.Shown || other.NEng >= own.NEng) continue;
    if (other.Y < y) y = other.Y - kAboveOlder;
  }
  if (y == own.Y) return std::nullopt;
  return y;
}

}  // namespace zr::social::feed
