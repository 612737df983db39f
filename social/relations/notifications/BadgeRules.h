// The rules of the bar's count badges after a count reply: what the badge
// reads, whether it shows, whether the notification sound plays.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zr::social::relations {

struct TBadge {
  QString Text = QStringLiteral("0");
  bool Visible = false;
};

struct TBadgeOutcome {
  TBadge Badge;
  bool Sound = false;
};

// Social and sponsor badges: the count beyond relevance 0; a rise plays the
// sound when the threshold is 2 or more; nothing left resets the text.
TBadgeOutcome SocialBadgeRule(int all, int relevance0, int threshold, const TBadge& shown);
// Invitations, sales and chats: any change of a positive count plays the
// sound; nothing left hides the badge and keeps its text.
TBadgeOutcome CountBadgeRule(int count, const TBadge& shown);

// The floating icon's badge: the sum of the five texts while any of them
// shows, none when a text is no number (the next tick tries again).
struct TCountText {
  QString Text;
  bool Visible = false;
};
std::optional<int> IconBadgeSum(const std::vector<TCountText>& counts);

}  // namespace zr::social::relations
