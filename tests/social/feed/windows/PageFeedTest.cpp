// From the home window's "Social" entry to the own page's feed: the demo
// activities asked up to the navigator's month and built into the feed panel.
#include <QLabel>

#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/PageFeed.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "ui_ActivityItem.h"

namespace zr::social::page {
namespace {

class PageFeedTest : public SocialPageTest {
 protected:
  std::vector<feed::TDataRepeaterSocialActitity*> Items() {
    std::vector<feed::TDataRepeaterSocialActitity*> items;
    for (const auto& item : Form().Session().DataRepeaterActivities)
      items.push_back(static_cast<feed::TDataRepeaterSocialActitity*>(item.get()));
    return items;
  }
};

TEST_F(PageFeedTest, TheSocialEntryShowsTheOwnPagesActivities) {
  TPageNeighbours withFeed = RecordingServices(services);
  withFeed.Feed = std::make_shared<feed::TPageFeed>([this] { return &Form(); });
  TScopedPageNeighbours scoped(withFeed);
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return Items().size() == 12; }));
  // Built, not all filled yet: the feed's scroll waits.
  if (!Items().back()->Plan()) EXPECT_EQ(Ui().ScrollBoxForm->property("tag").toInt(), -1);
  ASSERT_TRUE(WaitFor([&] { return Items().back()->Plan() != nullptr; }));
  const auto asked = RequestsOf("ZR_SOCIAL_ACTIVITIES_LIST");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].slotList.mid(0, 4), (QStringList{"1001", "2001", "2001", "0"}));
  EXPECT_EQ(asked[0].slotList.size(), 15);
  EXPECT_EQ(asked[0].slotList[9], "1001");
  EXPECT_FALSE(asked[0].slotList[11].isEmpty());

  const auto items = Items();
  EXPECT_EQ(Form().Session().NBActivitiesOld, 12);
  int shown = 0;
  int lastY = -1;
  for (feed::TDataRepeaterSocialActitity* item : items) {
    EXPECT_EQ(item->Layer()->parentWidget(), Ui().PanelActivityFeed);
    EXPECT_GT(item->Layer()->y(), lastY);
    lastY = item->Layer()->y();
    shown += item->Layer()->isVisibleTo(&Form()) ? 1 : 0;
  }
  EXPECT_EQ(shown, 12);
  EXPECT_EQ(items[0]->Controls().TextActitityText->text(),
            "posted\r\nOur new tea corner opens on Monday: come and taste!");
  EXPECT_EQ(items[11]->Controls().TextActivityProdCost->text(), "20,000.0 XAF");
  // The last item of the page moved the navigator to its month; the batch is complete.
  EXPECT_EQ(Ui().TextHistoryPos->text(), "3/2024");
  EXPECT_EQ(Ui().ScrollBoxForm->property("tag").toInt(), 0);
}

}  // namespace
}  // namespace zr::social::page
