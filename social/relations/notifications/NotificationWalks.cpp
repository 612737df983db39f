// The repositioning walks.
#include "social/relations/notifications/NotificationWalks.h"

#include <algorithm>

namespace zr::social::relations {
namespace {

// Works out where one row should move by scanning the others once, and moves nothing itself. Walk
// does the scan; the two public functions supply its end and the test for which rows count. An
// empty result means the row stays where it is.
constexpr int kRowGap = 12;

template <class Qualifies>
std::optional<TWalkResult> Walk(const std::vector<TWalkRow>& rows, int index, int end,
                                Qualifies qualifies) {
  if (index < 0 || index >= int(rows.size())) return std::nullopt;
  const TWalkRow& self = rows[std::size_t(index)];
  TWalkResult result{self.Top, -1};
  end = std::min(end, int(rows.size()));
  for (int i = 0; i < end; ++i) {
    const TWalkRow& row = rows[std::size_t(i)];
    // Each match lowers result.Top, so only rows higher still can match next. With the row at 100
    // and older ones at 60 and 20, the first match gives 48 and the second 8. An equal Order is
    // not older, so ties never move a row.
    if (i == index || !row.Visible || row.Order >= self.Order || row.Top >= result.Top) continue;
    if (!qualifies(row, self)) continue;
    result = {row.Top - kRowGap, i};
  }
  if (result.Above < 0) return std::nullopt;
  return result;
}

}  // namespace

std::optional<TWalkResult> SocialNotificationWalk(const std::vector<TWalkRow>& rows, int index,
                                                  bool selfAlerts) {
  return Walk(rows, index, int(rows.size()),
              [selfAlerts](const TWalkRow& row, const TWalkRow& self) {
                if (selfAlerts) return row.Relevance >= 2 && row.Parent == self.Parent;
                return row.Relevance < 2;
              });
}

std::optional<TWalkResult> MessengerWalk(const std::vector<TWalkRow>& rows, int index,
                                         int earlier) {
  return Walk(rows, index, earlier, [](const TWalkRow&, const TWalkRow&) { return true; });
}

}  // namespace zr::social::relations
