// The feed beside the left column: the side columns give way in their order,
// the left column narrows last, and only a box too narrow for both narrowest
// puts the feed above the left column.
#include <gtest/gtest.h>

#include "social/page/PageColumns.h"

namespace zr::social::page {
namespace {

TPageRoom Room(int width, int messenger = 190) {
  TPageRoom room;
  room.Width = width;
  room.Left = 320;
  room.LeftNarrowest = 280;
  room.Feed = 440;
  room.Around = 30;
  room.History = 216;
  room.Ads = 176;
  room.Messenger = messenger;
  return room;
}

TEST(PageColumns, SideColumnsGiveWayInOrderBeforeTheFeedLeavesTheLeftColumn) {
  struct Case {
    int width, messenger;
    bool history, ads, messengerShown;
    int left;
    bool sideBySide;
  } cases[] = {
      {900, 190, true, true, true, 320, true},    // roomy: nothing folds
      {790, 190, true, true, true, 320, true},    // exactly enough
      {789, 190, false, true, true, 320, true},   // the year list first
      {574, 190, false, true, true, 320, true},   // the year list alone suffices
      {573, 190, false, false, true, 320, true},  // then the ads column
      {398, 190, false, false, true, 320, true},
      {397, 190, false, false, false, 320, true},  // then the messenger
      {200, 190, false, false, false, 312, true},  // then the left column narrows
      {168, 190, false, false, false, 280, true},
      {167, 190, false, false, false, 320, false},  // too little: the feed goes first
      {380, 0, false, false, true, 302, true},      // a messenger that cannot fold stays
  };
  for (const Case& c : cases) {
    const TPageColumns fit = FitPageColumns(Room(c.width, c.messenger));
    EXPECT_EQ(fit.History, c.history) << c.width;
    EXPECT_EQ(fit.Ads, c.ads) << c.width;
    EXPECT_EQ(fit.Messenger, c.messengerShown) << c.width;
    EXPECT_EQ(fit.Left, c.left) << c.width;
    EXPECT_EQ(fit.SideBySide, c.sideBySide) << c.width;
  }
}

}  // namespace
}  // namespace zr::social::page
