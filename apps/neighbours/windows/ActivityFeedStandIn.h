// Until the social feed lands: a feed item is a label naming the class and
// the activity (column 2 of the store's first row).
#pragma once

#include "apps/neighbours/IActivityFeed.h"

namespace zr::apps::neighbours {

class TActivityFeedStandIn final : public IActivityFeed {
 public:
  std::unique_ptr<IActivityFeedItem> CreateItem(QWidget* ParentLayer, bool ShowComments,
                                                bool DisplayImage, bool ShowCommentsOnly) override;
  void DisPlayActivitiesSingle(IActivityFeedItem& item,
                               const TActivityColumns& FieldsActivities) override;
};

}  // namespace zr::apps::neighbours
