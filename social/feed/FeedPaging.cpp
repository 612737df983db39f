// The next page is asked while less than two view heights of content lie
// below the top of the view; three empty pages stop it until the user
// scrolls back that far.
#include "social/feed/FeedPaging.h"

namespace zr::social::feed {
namespace {

constexpr int kMinimumPage = 4;
constexpr int kEmptyPagesToStop = 3;
constexpr int kAboveOlder = 12;

qint64 Id(const QStringList& column, int row) {
  return row < column.size() ? column[row].toLongLong() : 0;
}

}  // namespace

TScrollAction ScrollRule(const TScrollView& view, TPagingState& state) {
  if (view.Suspended) return TScrollAction::None;
  if (view.ContentHeight - view.ScrollPosition < 2 * view.ViewHeight) {
    if (!state.ScrollReload || state.NBActivities < kMinimumPage) return TScrollAction::None;
    state.ScrollReload = false;
    return TScrollAction::LoadMore;
  }
  if (state.ScrollReloadEmpty < kEmptyPagesToStop) return TScrollAction::None;
  state.ScrollReloadEmpty = 0;
  state.ScrollReload = true;
  return TScrollAction::Rearm;
}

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
