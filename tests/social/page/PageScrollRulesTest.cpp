// The feed's and side lists' next-page rules, the ad tabs, the release's
// view test and the chat strip's height.
#include <gtest/gtest.h>

#include "social/page/PageScrollRules.h"

using namespace zr::social::page;

TEST(PageScrollRules, FeedAsksMoreNearItsEndOnlyFromFourActivities) {
  TFeedScrollState state;
  // 500 below the top of a 300 view: 200 left, less than two heights.
  EXPECT_FALSE(FeedScrollAsksMore(state, 1000, 500, 300, 3));
  EXPECT_TRUE(state.ScrollReload);
  EXPECT_TRUE(FeedScrollAsksMore(state, 1000, 500, 300, 4));
  EXPECT_FALSE(state.ScrollReload);
  // Asked once until the page comes back.
  EXPECT_FALSE(FeedScrollAsksMore(state, 1000, 510, 300, 4));
  // Far from the end nothing is asked.
  TFeedScrollState far;
  EXPECT_FALSE(FeedScrollAsksMore(far, 1000, 0, 300, 10));
}

TEST(PageScrollRules, ThreeEmptyPagesStopUntilTheViewLeavesTheEnd) {
  TFeedScrollState state{false, 3};
  EXPECT_FALSE(FeedScrollAsksMore(state, 1000, 500, 300, 10));
  EXPECT_FALSE(state.ScrollReload);
  // Back up until two view heights lie below the view.
  EXPECT_FALSE(FeedScrollAsksMore(state, 1000, 400, 300, 10));
  EXPECT_TRUE(state.ScrollReload);
  EXPECT_EQ(state.ScrollReloadEmpty, 0);
  EXPECT_TRUE(FeedScrollAsksMore(state, 1000, 500, 300, 10));
  // Fewer than three empty pages leave the count alone.
  TFeedScrollState two{false, 2};
  FeedScrollAsksMore(two, 1000, 0, 300, 10);
  EXPECT_EQ(two.ScrollReloadEmpty, 2);
  EXPECT_FALSE(two.ScrollReload);
}

TEST(PageScrollRules, APageAskedByScrollingReArmsUnlessItIsTheThirdEmptyOne) {
  const struct {
    TFeedScrollState Before;
    int Rows;
    bool Disarmed;
    TFeedScrollState After;
  } cases[] = {
      {{true, 0}, 0, false, {true, 0}},   // not asked by scrolling: nothing changes
      {{false, 0}, 5, false, {true, 0}},  // rows re-arm
      {{false, 2}, 5, false, {true, 2}},  // without touching the empty count
      {{false, 0}, 0, false, {true, 1}}, {{false, 1}, 0, false, {true, 2}},
      {{false, 2}, 0, true, {false, 3}},  // the third empty one in a row
  };
  for (const auto& c : cases) {
    TFeedScrollState state = c.Before;
    EXPECT_EQ(ScrollPageCame(state, c.Rows), c.Disarmed) << c.Before.ScrollReloadEmpty;
    EXPECT_EQ(state.ScrollReload, c.After.ScrollReload) << c.Before.ScrollReloadEmpty;
    EXPECT_EQ(state.ScrollReloadEmpty, c.After.ScrollReloadEmpty) << c.Before.ScrollReloadEmpty;
  }
}

TEST(PageScrollRules, SideListsAskWithinThreeHeights) {
  EXPECT_TRUE(SideListNearEnd(1000, 500, 200));
  EXPECT_FALSE(SideListNearEnd(1000, 400, 200));
}

TEST(PageScrollRules, AdTabsRotateWithTheTagAndRestLongerOnTheFirst) {
  const int tag = 25000;
  const struct {
    int Tab;
    TAdTabStep Next;
  } steps[] = {{0, {1, 25000}}, {1, {2, 25000}}, {2, {3, 25000}}, {3, {0, 50000}}};
  for (const auto& s : steps) {
    const TAdTabStep next = NextAdTab(s.Tab, tag);
    EXPECT_EQ(next.Tab, s.Next.Tab) << s.Tab;
    EXPECT_EQ(next.Interval, s.Next.Interval) << s.Tab;
    EXPECT_EQ(AdTabInterval(next.Tab, tag), next.Interval) << s.Tab;
  }
}

TEST(PageScrollRules, ItemViewFromItsEdges) {
  // View from 1000 to 1600.
  const struct {
    double Top, Height;
    TItemView View;
  } cases[] = {
      {0, 900, TItemView::Out},         // wholly above
      {1700, 100, TItemView::Out},      // wholly below
      {900, 200, TItemView::In},        // bottom edge inside
      {1500, 400, TItemView::In},       // top edge inside
      {1100, 100, TItemView::In},       // both inside
      {900, 900, TItemView::Neither},   // taller than the view, edges outside
      {1000, 600, TItemView::Neither},  // edges exactly on the view's edges
  };
  for (const auto& c : cases) EXPECT_EQ(ItemView(c.Top, c.Height, 600, 1000), c.View) << c.Top;
}

TEST(PageScrollRules, ChatStripHeights) {
  EXPECT_EQ(ChatStripHeight(false, 2), 26);
  EXPECT_EQ(ChatStripHeight(false, 3), 40);
  EXPECT_EQ(ChatStripHeight(true, 2), 260);
  EXPECT_TRUE(CircleActivitiesOpen(50));
  EXPECT_FALSE(CircleActivitiesOpen(49));
}
