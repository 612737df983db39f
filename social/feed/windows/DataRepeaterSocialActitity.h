// One activity of a feed: its record and the row that shows it, built from
// its row description and filled by activity type.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/images/SocialRecords.h"
#include "social/feed/ActivityActions.h"
#include "social/feed/ActivityFillPlan.h"
#include "social/feed/ActivityRecord.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/FeedServices.h"
#include "social/page/neighbours/IFeedRows.h"

class QMenu;
class QAction;
class QWidget;
class QFrame;
class QEvent;

namespace Ui {
class ActivityItem;
}

namespace zr::social::feed {

class TCommentThread;
class TCommentOptions;
struct TCommentServices;

// What an item reaches outside itself; a missing entry is skipped.
struct TActivityItemServices {
  std::function<TActivityViewer()> Viewer;
  std::function<TActivityPageState()> Page;
  core::home::TPictureLoader Pictures;
  std::function<void(int Year, int Month)> GoToHistoryDateDate;
  std::function<void(qint64 NEng)> RaiseLatestSelfActivity;
  // The counters load; it keeps the record alive until its report was
  // delivered, so an item freed meanwhile leaves nothing dangling.
  std::function<void(std::shared_ptr<core::TSocialRecords> SocialRecords)> LoadSocialRecords;
  // The page re-stacks its feed after an item changed height.
  std::function<void()> ResizePanelActivities;
  // The child rows' factory; the page's registered one when empty.
  std::shared_ptr<page::IFeedRows> Rows;
  // The comment thread's; the signed-in session's when empty.
  std::shared_ptr<TCommentServices> Comments;

  // The feed panel the item is placed in (PanelActivitySingle while it
  // shows, else PanelActivity); none outside the social page.
  std::function<QWidget*()> FeedContainer;
  // A feed item filled (by its display index): the feed's batch may be complete.
  std::function<void(int DisplayIndex)> FeedItemFilled;
  // What the clicks open; an empty entry does nothing.
  std::function<void(qint64 AccountID)> OpenPage;
  std::function<void(qint64 GroupID, const QString& GroupName)> OpenGroup;
  std::function<void()> HidePreview;
  std::function<bool(const TViewerAsk&)> CommentZRProduct;
  std::function<void(const TActorsAsk&)> SocialActorsList;
  std::function<bool(const TShareAsk&)> ShareLink;
  std::function<std::optional<TSponsorResult>(const TSponsorAsk&)> SponsorLink;
  std::function<void(qint64 ContactUserID, const QString& ContactName)> SendMessage;
  // Signed in, or signed in now through the sign-in dialog.
  std::function<bool()> UserAuthentification;
  std::function<TFanUser()> FanUser;
  // The page's dispatcher, reached through the item's parent form.
  std::function<void(QObject* ParentForm, int VarInt1, int VarInt2, const QString& VarStr1,
                     const QString& VarStr2, QObject* ZRComponent)>
      ActionMessage;
  qint64 UserIDRoot = 0;
};

class TDataRepeaterSocialActitity final : public QObject,
                                          public page::IActivityItem,
                                          public page::IActivityBlock {
  Q_OBJECT

 public:
  TDataRepeaterSocialActitity(QObject* ParentForm, QWidget* ParentLayer, bool ShowComments,
                              bool DisplayImage, bool ShowCommentsOnly,
                              TActivityItemServices services);
  // Destroy: frees the controls, the emotion panel put in the container included.
  ~TDataRepeaterSocialActitity() override;

  TActivityRecord Record;
  // Child rows made by the fill (or by later steps), owned by the item.
  std::unique_ptr<core::IDataRepeaterUrlPublish> DataRepeaterUrlPublish;
  std::unique_ptr<page::IUserSuggestions> UserSuggestions;
  std::unique_ptr<page::IDataRepeaterHorizontalImages> ImagesTaggsPhotoMulti;
  std::unique_ptr<page::IDataRepeaterImagesTags> ImagesTaggsUsers;
  std::unique_ptr<page::IDataRepeaterImagesTags> ImagesTaggsProducts;
  std::unique_ptr<page::IDataRepeaterVideoPlayer> DataRepeaterVideoPlayer;
  std::unique_ptr<core::IDataRepeaterMediaDonwload> DataRepeaterMediaDownload;
  std::unique_ptr<core::IDataRepeaterMediaUpload> DataRepeaterMediaUpload;
  std::unique_ptr<core::TZRImageHeader> ZRImageHeader;

  void BuildActivity();
  void IconsActivity();
  // Queues the fill to a later turn of the main thread's loop; fills run one
  // at a time in call order, and not at all once the item is gone.
  void FillActivity();
  void ReleaseForDestroy() override;
  QObject* Component() override { return this; }
  page::TReleasable Releasable() override;

  // The market preview's block.
  void SetItem(const page::TActivityBlockItem& item) override;
  void ShowBlock() override;
  // The next page of the comment thread, unless one is loading.
  void LoadComments() override;
  TCommentThread* CommentThread() const { return thread_.get(); }
  TCommentOptions* CommentOptions() const { return options_.get(); }
  void LoadSocialRecords(const core::TSocialRecords& record) override;
  QObject* BlockLayer() override;
  void PictureClick() override { ImageClick(0); }
  QObject* CommentAvatar() override;
  // The signed-in user's picture beside the comment box, asked as the fill
  // asks it: for a host that shows the block without a fill.
  void LoadConnectedUserPicture();

  // The click on a cut sentence: shows it whole.
  void ShowAllActivityText();
  // The clicks: pages, the group, pictures (0 the big one, 1 to 4 the small
  // ones and the remainder), the actors lists, fan, share, sponsor, chat.
  void ImageUserLeftClick();
  void ImageUserRightClick();
  void OpenGroupClick();
  void ImageClick(int picture);
  void ActorsList(TActorsType type);
  void FansAction(qint64 CommentID = 0);
  void SocialShareClick();
  void SocialSponsorClick();
  void SocialMessageClick();
  void SocialUpdate();
  // The item's height from its visible blocks.
  void TextActitityTextResize();

  bool Builded() const { return built_; }
  // Built and its layer still there: its controls may be reached.
  bool Shown() const { return ui_ && layer_; }
  // The layer's outer margins (those a creator outside the feed sets back).
  QMargins Margins() const { return margins_; }
  bool ReadyForDestroy() const { return readyForDestroy_; }
  QFrame* Layer() const { return layer_.data(); }
  Ui::ActivityItem& Controls() { return *ui_; }
  QMenu* PopupMenuCommentOptions() const { return menu_; }
  QObject* ParentForm() const { return parentForm_.data(); }
  core::TSocialRecords& SocialRecords() { return *socialRecords_; }
  const TActivityItemServices& Services() const { return services_; }
  const TActivityFillPlan* Plan() const { return plan_.get(); }
  // An item kept in a pool is freed by the pool's collector; any other
  // set-aside item frees itself once the event loop turns.
  void SetPooled() { pooled_ = true; }

 signals:
  void Filled();

 private:
  void FillBody();
  void BindHandlers();
  void PlaceInFeed();
  void ApplyInitialMargins();
  void LoadCounters(const core::TSocialRecords& records);
  void NameClones();
  void BuildComments();
  void BuildMenu();
  void InitialVisibility();
  void ClosingSteps();
  void ApplyPlan(const TActivityFillPlan& plan);
  void ApplyVisibility(const TActivityFillPlan& plan);
  void ApplyTexts(const TActivityFillPlan& plan);
  void ApplyPictures(const TActivityFillPlan& plan);
  void ApplyPicture(const TPictureRequest& request);
  void ApplyDisplayPanel(const TActivityFillPlan& plan);
  void ApplyRows(const TActivityFillPlan& plan);
  void ReleaseRows();
  int TagRowsHeight() const;
  // The link card when it is shown.
  QWidget* LinkCard() const;
  void Restack();
  QWidget* Control(TActivityControl control) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<QObject> parentForm_;
  QPointer<QWidget> parentLayer_;
  bool showComments_;
  bool displayImage_;
  bool showCommentsOnly_;
  TActivityItemServices services_;
  std::unique_ptr<Ui::ActivityItem> ui_;
  // Owned by its parent layer; gone with it when the container goes first.
  QPointer<QFrame> layer_;
  QPointer<QWidget> emotionPanel_;
  QMenu* menu_ = nullptr;
  std::shared_ptr<core::TSocialRecords> socialRecords_;
  std::unique_ptr<TActivityFillPlan> plan_;
  std::unique_ptr<TCommentThread> thread_;
  std::unique_ptr<TCommentOptions> options_;
  QMargins margins_;
  double tagFloat_ = 0;
  bool built_ = false;
  bool readyForDestroy_ = false;
  bool pooled_ = false;
};

// The market preview's blocks made of activity items, built and iconed.
page::ActivityBlockFactory ActivityItemBlocks(std::function<TActivityItemServices()> services);

// An item kept by the publication viewer or the notification centre.
struct TDataRepeaterSocialActitityPool {
  std::unique_ptr<TDataRepeaterSocialActitity> DataRepeaterActitity;
  bool ReadyForDestroy = false;
  bool Destroyed = false;
};

// Keeps the item in the array; the collector frees it once set aside.
void AddToPool(std::vector<TDataRepeaterSocialActitityPool>& pool,
               std::unique_ptr<TDataRepeaterSocialActitity> item);
// Frees the set-aside items of an array, marking them Destroyed.
void CollectSetAside(std::vector<TDataRepeaterSocialActitityPool>& pool);

}  // namespace zr::social::feed
