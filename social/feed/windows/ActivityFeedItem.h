// An activity item as the terminal holds it: the item and its placement
// given by the creator.
#pragma once

#include <memory>

#include "apps/neighbours/IActivityFeed.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"

namespace zr::social::feed {

class TActivityFeedItem final : public apps::neighbours::IActivityFeedItem {
 public:
  explicit TActivityFeedItem(std::unique_ptr<TDataRepeaterSocialActitity> item);
  // The item goes to its deferred release.
  ~TActivityFeedItem() override;

  QWidget* Layer() override;
  void ApplyPlacement() override;
  TDataRepeaterSocialActitity& Item() { return *item_; }

 private:
  std::unique_ptr<TDataRepeaterSocialActitity> item_;
};

}  // namespace zr::social::feed
