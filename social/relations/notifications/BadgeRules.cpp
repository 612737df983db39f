// Badge rules of the count replies and of the floating icon.
#include "social/relations/notifications/BadgeRules.h"

#include <algorithm>
#include <climits>

#include "core/records/ReferenceLists.h"

namespace zr::social::relations {
namespace {

// The shown text as a number; a text that is none reads as 0.
int ShownNumber(const TBadge& shown) {
  return core::SlotToInt(shown.Text).value_or(0);
}

}  // namespace

TBadgeOutcome SocialBadgeRule(int all, int relevance0, int threshold, const TBadge& shown) {
  const qint64 beyond = qint64(all) - relevance0;
  if (beyond < 1) return {};
  TBadgeOutcome outcome;
  outcome.Sound = beyond > ShownNumber(shown) && threshold >= 2;
  outcome.Badge = {QString::number(beyond), true};
  return outcome;
}

TBadgeOutcome CountBadgeRule(int count, const TBadge& shown) {
  if (count < 1) return {{shown.Text, false}, false};
  TBadgeOutcome outcome;
  outcome.Sound = count != ShownNumber(shown);
  outcome.Badge = {QString::number(count), true};
  return outcome;
}

std::optional<int> IconBadgeSum(const std::vector<TCountText>& counts) {
  bool anyVisible = false;
  for (const TCountText& count : counts) anyVisible = anyVisible || count.Visible;
  if (!anyVisible) return 0;
  qint64 sum = 0;
  for (const TCountText& count : counts) {
    const std::optional<qint32> value = core::SlotToInt(count.Text);
    if (!value) return std::nullopt;
    sum += *value;
  }
  return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

}  // namespace zr::social::relations
