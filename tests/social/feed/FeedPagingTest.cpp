// The viewer's own new activity and the lift of a newer item above the
// older ones.
#include <gtest/gtest.h>

#include "social/feed/FeedPaging.h"
#include "tests/social/feed/ActivityRows.h"

namespace zr::social::feed {
namespace {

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
