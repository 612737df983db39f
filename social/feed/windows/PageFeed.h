// The social page's feed: the first page of activities up to the navigator's
// month, each built into an item in the feed panel.
#pragma once

#include <functional>

#include "social/page/neighbours/FeedServices.h"

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::feed {

class TPageFeed final : public page::IFeedActions {
 public:
  explicit TPageFeed(std::function<page::TAccountSocialForm*()> page);

  void LoadActivitiesList(int HistoryPositionYear, int HistoryPositionMonth) override;
  void DisPlayActivities() override;
  // Further pages, the new-activities probe, the composer and the feed's
  // re-stacking come with the rest of the feed.
  void LoadActivitiesListNew() override {}
  void LoadActivitiesListMore() override {}
  void DisplayNewActivities() override {}
  void ResizePanelActivities() override {}
  void RepositionActivityDiv() override {}
  void PostPublish() override {}
  void PostPublishLinkLoadImage() override {}
  void CompleteMediaUpload() override {}

 private:
  std::function<page::TAccountSocialForm*()> page_;
};

}  // namespace zr::social::feed
