// The notification centre: the bar of five count badges that other windows
// host, the callout with the chosen flow's list, the loads behind them and
// the application of their results. Never shown as a window itself.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/home/NotificationBar.h"
#include "core/home/UserPageBadges.h"
#include "core/home/windows/HomePictures.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"
#include "core/windows/CalloutRectangle.h"
#include "core/windows/HintsController.h"
#include "social/page/PageScrollRules.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/notifications/BadgeRules.h"
#include "social/relations/notifications/CountGate.h"
#include "social/relations/notifications/InvitationAnswers.h"
#include "social/relations/notifications/NotificationLook.h"
#include "social/relations/notifications/NotificationRequests.h"
#include "social/relations/notifications/NotificationRouting.h"

namespace Ui {
class ZRNotifications;
}

class QFrame;
class QLabel;
class QScrollArea;

namespace zr::social::relations {

namespace notifications {
class INotificationPage;
class TDataRepeater;
class TDataRepeaterContacts;
}  // namespace notifications

struct TNotificationsContext {
  // The connected-user page's badges and social entry; none skips them.
  std::function<core::home::IUserPageBadges*()> UserPageBadges;
  // The social page's messenger contacts are loaded ("Loaded").
  std::function<bool()> MessengerContactsLoaded;
  // The ContactUserIDs of the social page's messenger contact rows.
  std::function<QStringList()> MessengerContactIDs;
  // The social page's ActionLoadMessengerContacts and ActionLoadRelations.
  std::function<void()> ReloadPageRelations;
  // Milliseconds of a steady clock; injectable for the count throttle.
  std::function<qint64()> Clock;
  // The social page as the rows use it; none while it was not made.
  std::function<notifications::INotificationPage*()> Page;
  // The floating icon window; a click first brings the windows back from it.
  std::function<QWidget*()> Icon;
  core::home::TPictureLoader Pictures;
};

// A preview's comments-only activity item with its release flag.
struct TDataRepeaterSocialActitityPool {
  std::unique_ptr<page::IActivityBlock> DataRepeaterActitity;
  bool Released = false;
};

class TZRNotifications final : public QWidget,
                               public core::home::INotificationBar,
                               public page::INotificationCentre,
                               public core::IMessageConsumer {
  Q_OBJECT

 public:
  explicit TZRNotifications(TNotificationsContext context, QWidget* parent = nullptr);
  ~TZRNotifications() override;

  // INotificationBar and the social page's entries.
  QWidget* PanelNotification() override;
  bool FormKeyDown(int Key) override;
  core::home::TCountView CountText(core::home::TNotificationCount count) const override;
  bool CalloutVisible() const override;
  void HideCallout() override;
  void ImageZRFlowClick() override;
  void MoreCircleAlerts() override;
  void LoadSocialCounts() override;
  void LoadInvitationCounts() override;
  void SalesCount() override;
  void ChatCount() override;
  void ClearForRelease() override;
  void ReleaseNotificationRows() override;
  void HideListRows() override;
  void ActivityPreviewClosed(int PreviewedRow) override;
  int SocialCountOldR0() const override { return SocialCountOldR0_; }
  void StopActivityPreview() override;

  void ImageSponsorFlowClick();
  void ImageInvitationNoifClick();
  void ImageSalesNotifClick();
  void ImageChatNotifClick();
  void ActionMoreAlerts();
  void ActionMoreAlertsNew();
  void ActionMoreAlertsRelevance0();
  void ActionMoreAlertsNewRelevance0();
  void ActionMessagesExecute() override;
  // Applies one result: (0, 100001) repaints the badges of VarStr2's kind.
  void ActionMessage(int VarInt1, int VarInt2, const QString& VarStr1, const QString& VarStr2);
  // The list boxes scrolled or changed size: near the end of the notification
  // (flow 1) or chat (flow 4) list, its next page.
  void ScrollBoxDetailSocialPaint();
  bool ScrollReload() const { return scroll_.ScrollReload; }
  int ScrollReloadEmpty() const { return scroll_.ScrollReloadEmpty; }
  void TimerAlertsTimer();

  // The list displays: each appends the rows of its last reply and returns
  // the entry of the last row built (0 when none).
  int DisPlayAlertsSocials();
  int DisPlayContactsPending();
  int DisPlayAlertsSales();
  int DisPlayAlertsChats();
  void RepositionDivSocialNotif(int DisplayIndex, bool SelfAlerts);
  void RepositionDivMessengerNotif(int DisplayIndex);
  // A row's click opens its item; a circle row previews it after a rest.
  void NotificationClick(notifications::TDataRepeater* row);
  void NotificationClickPreview(notifications::TDataRepeater* row);
  void PanelProtoTypeMouseEnter(notifications::TDataRepeater* row);
  void PanelProtoTypeMouseLeave();
  void TimerActivityPreviewTimer();
  QTimer& TimerActivityPreview() { return TimerActivityPreview_; }
  // The entry of the circle row in the preview pane; -1 for none.
  int PreviewedRow() const { return previewedRow_; }

  Ui::ZRNotifications& Form() const { return *ui_; }
  core::windows::TCalloutRectangle* Callout() const { return callout_; }
  TFlow DisplayingAlert() const { return DisplayingAlert_; }
  QTimer& TimerAlerts() { return TimerAlerts_; }
  // The count ticks of the hosts without a timer of their own (the home
  // window); runs only with the loads switched on.
  QTimer& TimerCounts() { return TimerCounts_; }
  bool ListLoading() const;

  // The rows the loads read (the list rows fill them).
  TNotificationRows DataRepeaterNotifs;
  TNotificationRows DataRepeaterContacts;
  TNotificationRows DataRepeaterSales;
  TNotificationRows DataRepeaterMessenger;
  // DataRepeaterContactsOKPending: the invitation rows the list shows.
  std::function<IInvitationRow*(int)> InvitationRow;
  // The last reply of each list.
  std::optional<TListReply> FieldsSocial, FieldsContactsPending, FieldsSales, FieldsMessenger;
  int ContactsCountPendingOld = 0;
  int SalesCountOld = 0;
  int MessengerCountOld = 0;
  // The rows built: notification and sponsor rows placed (the entries of
  // DataRepeaterNotifs), rows handed to the connection alerts, and the
  // invitation, sales and chat rows.
  std::vector<QPointer<notifications::TDataRepeater>> NotifRows, HandedRows, SalesRows, ChatRows;
  std::vector<QPointer<notifications::TDataRepeaterContacts>> ContactRows;
  int SocialCountOldR1 = 0, SponsorCountOldR0 = 0, SponsorCountOldR1 = 0;
  std::vector<TDataRepeaterSocialActitityPool> DataRepeaterSocial;
  int NBDataRepeaterSocial = 0;
  int SocialCountNotifAll = 0, SocialCountNotif0 = 0, SocialMaxNotifAll = 0;
  int SponsorCountNotifAll = 0, SponsorCountNotif0 = 0, SponsorMaxNotifAll = 0;
  int ContactsCountPendingNotif = 0, SalesCountNotif = 0, MessengerCountNotif = 0;

 signals:
  // A load's outcome was applied or dropped (tests wait for it).
  void LoadFinished(zr::social::relations::TNotificationLoad load);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TBadgeControls {
    QFrame* Badge;
    QLabel* Text;
  };
  enum TCounter { kSocialCounter, kInvitationCounter, kSalesCounter, kChatCounter, kCounters };

  void ConnectBar();
  void ChooseFlow(TFlow flow);
  void ShowCallout(TFlow flow);
  QWidget* FlowIcon(TFlow flow) const;
  void TakeKeyboardToEntry(TFlow flow);
  void KeyboardToFirstRow();
  void HideAllAlerts();
  void CountLoad(TCounter counter, TNotificationLoad load, QWidget* indicator);
  void StartLoad(TNotificationLoad load);
  TLoadInputs Inputs() const;
  void LoadEnded(int generation, TNotificationLoad load);
  void LoadDone(int generation, TLoadOutcome outcome);
  void ApplyCounts(const TLoadOutcome& outcome);
  void ApplyList(const TLoadOutcome& outcome);
  // False when the message's list page kept scrolling off: older messages wait.
  bool ApplyMessage(int VarInt1, int VarInt2, const QString& VarStr1, const QString& VarStr2);
  void ApplyBadges(const QString& kind);
  void ApplyInvitationStep(const TInvitationStep& step);
  void ApplySocialBadge(TBadgeControls controls, int all, int relevance0, int threshold,
                        TFlow flow);
  void ApplyCountBadge(TBadgeControls controls, int count);
  void ActionSoundNotify();
  // The displays' parts.
  void FillNotificationRow(notifications::TDataRepeater& row, TNotificationFields f);
  void PlaceNotificationRow(notifications::TDataRepeater* row);
  void RowStrips(notifications::TDataRepeater& row, const TNotificationFields& f,
                 const TPictureChoice& photos, const std::optional<TActorChoice>& actors);
  notifications::TDataRepeater* NewRow(QScrollArea* box, TFlow flow);
  notifications::TDataRepeaterContacts* NewInvitationRow(const TInvitationFields& fields);
  void Picture(QLabel* label, qint64 ItemID, int ItemType, qint64 ImageID, bool loading,
               int placeholder = -1, int ThumbNumber = 1);
  // The pane's picture opens `row` as its click does; none hides it.
  void SetPreviewPicture(notifications::TDataRepeater* row);
  QScrollArea* CircleList() const;
  void OpenRoute(const TOpenRoute& route, notifications::TDataRepeater* row, bool preview);
  void BuildCommentsPreview(notifications::TDataRepeater& row, qint64 FocusCommentID);
  void ReleaseRows(std::vector<QPointer<notifications::TDataRepeater>>& rows);
  TBadgeControls Controls(core::home::TNotificationCount count) const;
  QWidget* Indicator(TCounter counter) const;
  qint64 Now() const;

  std::unique_ptr<Ui::ZRNotifications> ui_;
  TNotificationsContext context_;
  QPointer<core::windows::TCalloutRectangle> callout_;
  QPointer<QWidget> bar_;
  core::windows::TBusyState busy_;
  core::windows::THintsController hints_;
  std::array<TCountGate, kCounters> gates_;
  QTimer TimerAlerts_;
  QTimer TimerCounts_;
  TFlow DisplayingAlert_ = TFlow::None;
  int SocialCountOldR0_ = 0;
  QTimer TimerActivityPreview_;
  int previewTag_ = -1;
  int previewedRow_ = -1;
  QPointer<QLabel> previewPicture_;
  QPointer<notifications::TDataRepeater> previewPictureRow_;
  page::TFeedScrollState scroll_;
  // Bumped by a session reset: older tasks' results are dropped.
  int generation_ = 0;
};

}  // namespace zr::social::relations
