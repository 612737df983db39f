// The social page's activity feed: its pages loaded and appended while the
// user scrolls, the check for newer activities, the items stacked in the
// feed panel; and one item filled for the terminal.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "apps/neighbours/IActivityFeed.h"
#include "platform/clock/Clock.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/feed/windows/PostComposerEngine.h"
#include "social/page/neighbours/FeedServices.h"

namespace zr::social::page {
class TAccountSocialForm;
}

namespace zr::social::feed {

class TActivityFeed final : public page::IFeedActions,
                            public apps::neighbours::IActivityFeed,
                            public std::enable_shared_from_this<TActivityFeed> {
 public:
  using TPageOf = std::function<page::TAccountSocialForm*()>;
  using TClock = std::function<QDateTime()>;

  explicit TActivityFeed(TPageOf page, TClock clock = &zr::clock::Now);

  // ActionLoadActivitiesList: the whole feed again (a single activity is
  // added to those shown).
  void LoadActivitiesList(int HistoryPositionYear, int HistoryPositionMonth) override;
  void LoadActivitiesListMore() override;
  void LoadActivitiesListNew() override;
  bool NewActivitiesHoldOwn() override;
  void DisPlayActivities() override;
  void DisplayNewActivities() override;
  void ResizePanelActivities() override;
  // Lifts the items of the last page above the older ones.
  void RepositionActivityDiv() override;
  void RepositionActivityDiv(int ActivityIDDisplayIndex);
  // The composer's actions run on its engine.
  void PostPublish() override;
  void PostPublishLinkLoadImage() override;
  void PostPublishLinkInfos(const QString& address) override;
  void CompleteMediaUpload() override;

  std::unique_ptr<apps::neighbours::IActivityFeedItem> CreateItem(QWidget* ParentLayer,
                                                                  bool ShowComments,
                                                                  bool DisplayImage,
                                                                  bool ShowCommentsOnly) override;
  void DisPlayActivitiesSingle(apps::neighbours::IActivityFeedItem& item,
                               const apps::neighbours::TActivityColumns& FieldsActivities) override;

 private:
  page::TAccountSocialForm* Page() const { return page_ ? page_() : nullptr; }
  void GetActivitiesList(page::TAccountSocialForm& form);
  void GetActivitiesListNewOnly(page::TAccountSocialForm& form);
  void ReleaseItems(page::TAccountSocialForm& form);
  QWidget* ContainerFor(page::TAccountSocialForm& form, int index);
  void DisplayRow(page::TAccountSocialForm& form, int row, int first);
  TActivityItemServices ItemServices(QWidget* container);
  void ItemFilled(int DisplayIndex);
  void BatchDone(page::TAccountSocialForm& form);
  void RestackFeed(page::TAccountSocialForm& form);
  void FitSingle(page::TAccountSocialForm& form);

  TPageOf page_;
  TClock clock_;
  std::unique_ptr<TPostComposerEngine> composer_;
  // Items of the last page not filled yet; the scroll waits for them.
  std::set<int> unfilled_;
  int batchStart_ = 0;
  int batchStop_ = -1;
  bool resizeQueued_ = false;
  // Bumped by a full load: a page asked before it is dropped.
  int generation_ = 0;
};

}  // namespace zr::social::feed
