// The social page with the real feed and tag rows, signed in against the
// in-process simulator with the demo data; replies of a case go first.
#pragma once

#include <QDateTime>
#include <QScrollBar>
#include <QThreadPool>
#include <map>

#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/ActivityFeedItem.h"
#include "social/feed/windows/DataRepeaterImagesTags.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/social/feed/ActivityRows.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tools/platform-sim/CommandRules.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {

class ActivityFeedTest : public page::SocialPageTest {
 protected:
  static inline const QDateTime kFeedNow{QDate(2024, 3, 15), QTime(10, 0)};
  void SetUp() override {
    SocialPageTest::SetUp();
    feed = std::make_shared<TActivityFeed>([this] { return &Form(); }, [] { return kFeedNow; });
    page::TPageNeighbours withFeed = page::RecordingServices(services);
    withFeed.Feed = feed;
    withFeed.Rows = std::make_shared<TFeedRows>(
        page::FeedRowStandIns(), [this](QLabel*, const core::home::TPictureAsk& ask) {
          tagPictures << QStringLiteral("%1/%2/%3/%4/%5")
                             .arg(ask.ItemID)
                             .arg(ask.ItemType)
                             .arg(ask.ThumbNumber)
                             .arg(ask.ImageID)
                             .arg(ask.DisplayLoading);
        });
    scopedFeed = std::make_unique<page::TScopedPageNeighbours>(withFeed);
    // The model's days are the feed clock's: the history bound is its day.
    UseDemoAt(ZR_SIM_DEMO_DATA, kFeedNow);
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    scopedFeed.reset();
    SocialPageTest::TearDown();
  }

  // Rules answered before the demo model, matched on the slots given.
  void AnswerFirst(const std::vector<std::pair<std::map<int, QString>, QStringList>>& rules) {
    std::vector<sim::CommandRule> first;
    for (const auto& [match, reply] : rules) {
      sim::CommandRule rule;
      for (const auto& [slot, text] : match) rule.match.emplace_back(slot, text);
      rule.reply = reply;
      first.push_back(rule);
    }
    Sim().SetRulesFirst(QStringLiteral("ZR_SOCIAL_ACTIVITIES_LIST"), first);
  }

  std::vector<TDataRepeaterSocialActitity*> Items() {
    std::vector<TDataRepeaterSocialActitity*> items;
    for (const auto& item : Form().Session().DataRepeaterActivities)
      items.push_back(static_cast<TDataRepeaterSocialActitity*>(item.get()));
    return items;
  }
  bool AllFilled(std::size_t count) {
    const auto items = Items();
    if (items.size() != count) return false;
    for (TDataRepeaterSocialActitity* item : items)
      if (!item->Plan()) return false;
    return Ui().ScrollBoxForm->property("tag").toInt() == 0;
  }
  // The page scrolled to its end, as the user drags it: already there, a
  // little up and down again.
  void ScrollToEnd() {
    Settle();
    QScrollBar* bar = Ui().ScrollBoxForm->verticalScrollBar();
    if (bar->value() == bar->maximum()) bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
  }
  std::vector<sim::RecordedRequest> Pages() { return RequestsOf("ZR_SOCIAL_ACTIVITIES_LIST"); }

  std::unique_ptr<QWidget> terminal = std::make_unique<QWidget>();
  std::shared_ptr<TActivityFeed> feed;
  std::unique_ptr<page::TScopedPageNeighbours> scopedFeed;
  QStringList tagPictures;
};

}  // namespace zr::social::feed
