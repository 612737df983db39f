// What the terminal uses of the social feed: one activity feed item shown in
// a container of its own, filled from the activity column store.
#pragma once

#include <QPoint>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace zr::core {
class Reply;
}

namespace zr::apps::neighbours {

// The reply of "ZR_SOCIAL_ACTIVITIES_LIST": slot 0 the row count, slots 2 to
// 60 one activity column each, kept as column i in list i.
inline constexpr int kActivityColumnCount = 61;
using TActivityColumns = std::array<QStringList, kActivityColumnCount>;

struct TActivityReply {
  int Rows = 0;
  TActivityColumns Columns;
};
// The one split of that reply for every reader: the row count bounded by
// what the columns hold, each column cut to it. None when the count is no
// number.
std::optional<TActivityReply> ReadActivityReply(const core::Reply& reply);

// TDataRepeaterSocialActitity: freed (hidden, controls released) with its owner.
class IActivityFeedItem {
 public:
  virtual ~IActivityFeedItem() = default;
  // The item's top control inside its parent container.
  virtual QWidget* Layer() = 0;

  bool NotForSocialActivity = false;
  QPoint PositionInitial;
  int MarginLeftInitial = 0;
  int MarginRightInitial = 0;
  int MarginTopInitial = 0;
  int MarginBottomInitial = 0;
  bool ForTerminalComments = false;
  // Applies the fields above once set.
  virtual void ApplyPlacement() = 0;
};

class IActivityFeed {
 public:
  virtual ~IActivityFeed() = default;
  // TDataRepeaterSocialActitity.Create: an item whose controls live in ParentLayer.
  virtual std::unique_ptr<IActivityFeedItem> CreateItem(QWidget* ParentLayer, bool ShowComments,
                                                        bool DisplayImage,
                                                        bool ShowCommentsOnly) = 0;
  // TAccountSocialForm.DisPlayActivitiesSingle: fills the item from the first row.
  virtual void DisPlayActivitiesSingle(IActivityFeedItem& item,
                                       const TActivityColumns& FieldsActivities) = 0;
};

// Main thread only. None until the social feed (or its stand-in) registers.
std::shared_ptr<IActivityFeed> ActivityFeed();
void SetActivityFeed(std::shared_ptr<IActivityFeed> feed);

}  // namespace zr::apps::neighbours
