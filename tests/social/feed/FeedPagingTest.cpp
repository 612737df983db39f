// Paging by scrolling, the viewer's own new activity and the lift of a
// newer item above the older ones.
#include <gtest/gtest.h>

#include "social/feed/FeedPaging.h"
#include "tests/social/feed/ActivityRows.h"

namespace zr::social::feed {
namespace {

TEST(FeedPaging, TheScrollRuleAsksMoreRearmsOrWaits) {
  struct Case {
    const char* name;
    TScrollView view;
    TPagingState before;
    TScrollAction action;
    TPagingState after;
  };
  const TScrollView nearEnd{3000, 1700, 700, false};   // 1300 below < 1400
  const TScrollView farAbove{3000, 1500, 700, false};  // 1500 below
  const std::vector<Case> cases = {
      {"near the end of a full page",
       nearEnd,
       {true, 0, 4},
       TScrollAction::LoadMore,
       {false, 0, 4}},
      {"a short page ends the paging", nearEnd, {true, 0, 3}, TScrollAction::None, {true, 0, 3}},
      {"a page on its way", nearEnd, {false, 0, 30}, TScrollAction::None, {false, 0, 30}},
      {"suspended while items build",
       {3000, 1700, 700, true},
       {true, 0, 4},
       TScrollAction::None,
       {true, 0, 4}},
      {"three empty pages, scrolled back",
       farAbove,
       {false, 3, 0},
       TScrollAction::Rearm,
       {true, 0, 0}},
      {"two empty pages, scrolled back", farAbove, {true, 2, 0}, TScrollAction::None, {true, 2, 0}},
  };
  for (const Case& c : cases) {
    TPagingState state = c.before;
    EXPECT_EQ(ScrollRule(c.view, state), c.action) << c.name;
    EXPECT_EQ(state.ScrollReload, c.after.ScrollReload) << c.name;
    EXPECT_EQ(state.ScrollReloadEmpty, c.after.ScrollReloadEmpty) << c.name;
  }
}

TEST(FeedPaging, TheOwnActivityOnTheOwnPageOrPostedOnThePageShown) {
  const TActivityColumns columns = fixtures::ActivityColumnsOfRows({
      {{4, "3005"}, {45, "3005"}},
      {{4, "2001"}, {45, "2101"}},
  });
  EXPECT_EQ(FindOwnActivity(columns, 2, 2001, true, 2001), 1);
  EXPECT_EQ(FindOwnActivity(columns, 2, 2001, false, 2101), 1);
  EXPECT_EQ(FindOwnActivity(columns, 2, 2001, false, 5005), std::nullopt);
  EXPECT_EQ(FindOwnActivity(columns, 1, 2001, true, 2001), std::nullopt);
  EXPECT_EQ(FindOwnActivity(columns, 2, 3005, true, 0), 0);
}

TEST(FeedPaging, ANewerItemGoesTwelveAboveTheTopmostOlderOne) {
  // Descending identifiers stay where they are.
  const std::vector<TItemPlace> page{{true, 9, 1}, {true, 7, 200}, {true, 5, 400}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RepositionY(page, i), std::nullopt) << i;
  // A newer item placed last: the examined items end before it.
  const std::vector<TItemPlace> added{
      {true, 9, 100}, {true, 7, 300}, {false, 5, 20}, {true, 12, 600}, {true, 11, 500}};
  EXPECT_EQ(RepositionY(added, 3), 88);
  EXPECT_EQ(RepositionY(added, 4), 88);
  EXPECT_EQ(RepositionY(added, 2), std::nullopt);  // not shown
  EXPECT_EQ(RepositionY(added, 9), std::nullopt);
}

}  // namespace
}  // namespace zr::social::feed
