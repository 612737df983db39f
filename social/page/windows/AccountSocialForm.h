// The social page window: opens any account's page from its history, keeps
// one session store per sign-in, runs the page's loads in pool tasks and
// takes their results through its dispatcher.
#pragma once

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/images/SocialRecords.h"
#include "core/neighbours/ISocialWindows.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/BusyState.h"
#include "platform/clock/Clock.h"
#include "social/page/HistoryNavigator.h"
#include "social/page/PageClock.h"
#include "social/page/PageColumns.h"
#include "social/page/PageHistory.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/ZRSession.h"
#include "social/page/windows/SocialDispatcher.h"

class QFrame;
class QScrollArea;

namespace Ui {
class AccountSocialForm;
}

namespace zr::core::home {
class TUserConnectedPage;
class TZRNewHome;
}  // namespace zr::core::home

namespace zr::social::page {

class IPageMarket;
class THistoryYearRow;
class TPageMessengerPanel;
class TPageTimers;
class TPostComposer;
namespace panels {
class TSidePanels;
}

// The one-shot panel timers of a page opening, in milliseconds.
struct TPanelTimers {
  int Photos = 10000;
  int Videos = 15000;
  int Groups = 20000;
  int Subscribers = 20000;
};

struct TSocialPageContext {
  core::home::TPictureLoader Pictures = core::home::ImageServicePictures();
  std::function<QDate()> Today = &clock::Today;
  // The start-up windows the page borrows from; none in some tests.
  std::function<core::home::TUserConnectedPage*()> ConnectedUserPage;
  std::function<QWidget*()> ClientMain;
  std::function<core::home::TZRNewHome*()> Home;
  std::function<IPageMarket*()> Market;
  TPanelTimers PanelTimers;
  // The page's own timers run on it; tests pin it.
  std::shared_ptr<TPageClock> Clock = std::make_shared<TEventLoopClock>();
};

class TAccountSocialForm final : public QWidget,
                                 public core::ISocialRecordsAlert,
                                 private ISessionReleaseHost {
  Q_OBJECT

 public:
  explicit TAccountSocialForm(TSocialPageContext context, QWidget* parent = nullptr);
  ~TAccountSocialForm() override;

  void LoadSocialPage(const core::neighbours::TSocialPageTarget& target);
  void LoadAccountPageIndex(int PageIndex);
  void ActionMessage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                     const QString& VarStr2, QObject* ZRComponent);
  TSocialDispatcher& Dispatcher() { return dispatcher_; }
  // The busy state a load indicator guards; a guard that is never shown
  // counts its loads instead.
  core::windows::TBusyState& Busy(QWidget* indicator, bool shown = true);
  void FormKeyDown(int Key);

  // The page's loads.
  void ActionLoadRelations();
  void ActionLoadPhotos();
  void ActionLoadVideos();
  void ActionLoadSubscriptions();
  void ActionLoadSubscribers();
  void ActionLoadProducts();
  void ActionLoadGroupsList();
  void ActionLoadGroupMembersHeader();
  void ActionAddGroupMember(qint64 MemberUserID, qint64 MemberAccountID);
  void ActionGroupMemberJoin();
  void ActionCheckRelation();
  void ActionGetPageInfos();
  // The side panels' load with the ads they show; the form's with none.
  void ActionGetAds();
  void ActionGetAds(const QString& AdsDownloaded);
  void ActionLoadActivitiesList();
  // TimerActivityAlert stopped and "New Activities" hidden.
  void HideNewActivitiesAlert();

  // Sessions: the active one is at TLogin.ZRSessionActive.
  TZRSession& Session();
  const std::vector<std::unique_ptr<TZRSession>>& ZRSessions() const { return sessions_; }
  void ReleaseSession();
  void AppendSession(int ZRSessionActive);
  TPageHistory& History() { return history_; }

  // The feed's navigator.
  THistoryNavigator& Navigator() { return navigator_; }
  void YearSelect(int entry, bool clicked);
  void HighLightHistoryMonth(int Month);
  void MonthClick(int Month);
  void GoToHistoryDateDate(int Year, int Month);
  void PanelHistoryPosClick();

  void SocialRecordsDone(core::TSocialRecords* record, bool completed) override;

  // The panel the feed's items are placed in: the single activity's while
  // it shows, else the feed's.
  QWidget* FeedContainer() const;
  // An item's group click: the page shows that group's header and feed.
  void OpenGroup(qint64 GroupID, const QString& GroupName);
  // The activity preview pane the notification centre shows; its tag (and
  // its scroll box's) holds the previewed row, -1 for none.
  QFrame* PanelActivityPreviewSupport() const { return panelActivityPreviewSupport_; }
  QScrollArea* ScrollBoxActivityPreview() const { return scrollBoxActivityPreview_; }
  // The pane's picture of the previewed item, in its own panel.
  QFrame* PanelImageActivityPreview() const { return panelImageActivityPreview_; }
  QLabel* ImageActivityPreview() const { return imageActivityPreview_; }
  void ActionActivityPreviewClose();
  // Hides the activity item the preview box holds (its tag), if any.
  void HidePreviewedActivity() { HidePreviewedActivity(scrollBoxActivityPreview_); }
  void HidePreviewedActivity(QScrollArea* box);
  // Where a single activity asked now shows: the relations search panel's
  // preview box for a search's preview, this page's pane for a preview,
  // none (the page's single-activity panel) otherwise.
  QScrollArea* PreviewTarget() const;

  // Sign-out: the ad tabs' rotation stops and the strips count as not loaded.
  void StopLoadTimers();
  // The window's side of a release step that belongs to a panel built
  // elsewhere (suggestion and link lists scrolled up, the composer's group).
  void SetReleaseStep(TReleaseStep step, std::function<void()> action);

  QWidget* LayoutForm() const { return layoutForm_; }
  Ui::AccountSocialForm& Form() const { return *ui_; }
  const core::home::TPictureLoader& Pictures() const { return context_.Pictures; }
  TPageClock& Clock() const { return *context_.Clock; }
  const TSocialPageContext& Context() const { return context_; }
  // A switch to a linked account stops the panels' one-shot loads.
  void StopPanelTimers();
  IPageMarket* Market() const { return context_.Market ? context_.Market() : nullptr; }
  panels::TSidePanels& Panels() { return *panels_; }
  TPageTimers& Timers() const { return *timers_; }
  TPostComposer& Composer() const { return *composer_; }
  TPageMessengerPanel& MessengerPanel() const { return *messenger_; }
  // The messenger column took another width: the page's column is fitted
  // again at once, so the columns give way in the same layout pass.
  void MessengerWidthChanged();
  // A side panel the user opened takes room from the page's column: the
  // columns fold as for a narrower window, the messenger sliding out too.
  void SideColumnOpened();
  // ActionLoadMessengerContacts has shown its contacts once ("Loaded").
  bool MessengerContactsLoaded() const;
  // The notification centre's side: the contact rows' users, and the reload
  // after an accepted invitation.
  QStringList MessengerContactIDs() const;
  void ReloadMessengerAndRelations();

  qint64 AccountID = 0;
  QString AccountName;
  qint64 UserID = 0;
  qint64 AccountProfileImageID = 0;
  qint64 UserProfileImageID = 0;
  qint64 ActivityID = 0;
  qint64 INGroupID = 0;
  qint64 PrevGroupID = 0;
  qint64 FocusCommentID = 0;
  bool PreviewOnly = false;
  bool PreviewOnlySearch = false;
  qint64 PreviewImageIDOnly = 0;
  bool ScrollReload = true;
  int ScrollReloadEmpty = 0;
  bool ResizePanelActivitiesAccess = true;
  int SocialPageIndexReload = 0;
  core::TSocialRecords SocialRecordsItem;
  // TextCurrentPublishGroup's text and tag.
  qint64 CurrentPublishGroupID = 0;
  QString CurrentPublishGroupName;
  // Layers of the horizontal suggestion strips of pages, groups and people,
  // set by the strips; a tag of 0 marks a strip to load again.
  std::array<QPointer<QWidget>, 3> HorizontalStrips;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildActivityPreview();
  void ConnectControls();
  void FormShow();
  // The notification centre's panel and the market's basket into the header.
  void BorrowSharedPanels();
  void BorrowAccountMenus();
  void StartTimer1();
  void Timer1Timer();

  // Opening and header.
  void CloseOpenWindows();
  bool SingleActivityShortcut();
  void PrepareHeaderControls(bool ownPage);
  void KeyboardToPageTop();
  void PaintHeader(const TZRSocialPageInfos& entry);
  void LoadHeaderPictures(const TZRSocialPageInfos& entry);
  void ShowPanelsFor(const TZRSocialPageInfos& entry);
  void ShowOwnPageControls(bool ownPage);
  void StartPanelTimers();

  // The loader frame.
  void StartLoad(TLoader loader, QWidget* guard = nullptr, bool showGuard = false);
  void StartLoad(TLoader loader, const TLoadArgs& args, QWidget* guard, bool showGuard);
  void FreeRowsBefore(TLoader loader);
  // The side panels show the page of AccountID: another page's tiles go.
  void FollowPageInPanels();
  TLoadArgs LoadArgs() const;
  void LoadDone(TLoader loader, const TLoadArgs& args, int session, int pageIndex,
                TLoadResult result);
  void LoadAbandoned(TLoader loader, int session);
  TPageMessage PageInfosReport(int pageIndex, TLoadResult& result);
  QWidget* GuardOf(TLoader loader) const;

  // Dispatcher codes of the page itself.
  void RegisterCodes();
  void CodeFeedPage(const TPageMessage& m);
  void CodeRelationship(const TPageMessage& m);
  void CodeSubscribed(const TPageMessage& m);
  void CodeNewActivities(const TPageMessage& m);
  void ShowCommonRelation(int row);
  void HideInvitation();

  // The page's timers, composer, messenger panel and ad tabs.
  void BuildChrome();
  void BuildAdTabs();
  void ShowRelationSuggestions(bool shown);
  // A narrow window keeps the feed beside the left column: the side columns
  // fold, the left column narrows, and only then the feed goes first.
  void FitColumns();
  void FitPageColumn();
  void FitSideColumns(bool mayFoldMessenger);
  void ApplyColumns(const TPageColumns& fit);

  // Navigation, search, invitation, online text, own pictures.
  void ConnectNavigation();
  void ConnectPanelWindows();
  void TextNewActivitiesClick();
  void LoadOwnPage();
  void BHomeClick();
  void BReloadClick();
  void HistoryStep(int step);
  void CommonPictureClick(int index);
  void BuildSearchHint();
  void EditSearchChange(const QString& text);
  void AboutEditClick();
  void BInviteClick();
  void BMessageClick();
  void OwnPictureClick(int itemType, bool change);
  void FindRelationsClick();

  // Back from a single activity, "More" under the feed, the expanders.
  void BuildFeedButtons();
  void BuildExpanders();
  void BuildKeyboardRegions();
  void SingleActivityShown(bool shown);
  void BBackToActivitiesClick();
  void BLoadOlderClick();

  // The navigator's rows.
  void BuildHistory();
  void ConnectMonths();
  void ShowMonthSelector();

  // The session release's window side.
  void ProcessMessages() override;
  void OnReleaseStep(TReleaseStep step) override;

  std::unique_ptr<Ui::AccountSocialForm> ui_;
  TSocialPageContext context_;
  TSocialDispatcher dispatcher_;
  std::unique_ptr<panels::TSidePanels> panels_;
  std::unique_ptr<TPageTimers> timers_;
  TPostComposer* composer_ = nullptr;
  TPageMessengerPanel* messenger_ = nullptr;
  std::vector<std::unique_ptr<TZRSession>> sessions_;
  // The page the side panels' tiles and totals are of.
  qint64 panelsAccountID_ = 0;
  TPageHistory history_;
  THistoryNavigator navigator_;
  QPointer<QWidget> layoutForm_;
  QFrame* panelActivityPreviewSupport_ = nullptr;
  QScrollArea* scrollBoxActivityPreview_ = nullptr;
  QFrame* panelImageActivityPreview_ = nullptr;
  QLabel* imageActivityPreview_ = nullptr;
  QWidget* backTop_ = nullptr;
  QWidget* backBottom_ = nullptr;
  QWidget* textMore_ = nullptr;
  std::array<QWidget*, 5> commonPictures_{};
  std::array<QWidget*, 12> monthPanels_{};
  std::map<QWidget*, std::unique_ptr<core::windows::TBusyState>> busy_;
  std::map<TReleaseStep, std::function<void()>> releaseSteps_;
  QTimer Timer1;
  bool firstShow_ = true;
  double historyHomeX_ = 0;
  int historySlidX_ = -1;  // where the navigator was slid to; -1 at home
  // The columns the page's width folded, and the guard of the fit itself.
  bool historyFolded_ = false;
  bool adsFolded_ = false;
  bool fitting_ = false;
};

}  // namespace zr::social::page
