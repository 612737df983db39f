// The notification centre's bar, callout, flows, keys and badges.
#include "social/relations/notifications/windows/ZRNotifications.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/CalloutRectangle.h"
#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutTabOrder.h"
#include "core/windows/OnClick.h"
#include "core/windows/PopupPanels.h"
#include "core/windows/ScrollToFocus.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/SystemAlert.h"
#include "social/relations/notifications/NotificationFlows.h"
#include "social/relations/notifications/windows/BarPictures.h"
#include "social/relations/notifications/windows/DataRepeater.h"
#include "social/relations/notifications/windows/NoticesDataRepeaterContacts.h"
#include "ui_ZRNotifications.h"

namespace zr::social::relations {
namespace {

using core::home::TNotificationCount;

// Width and height are upper limits; ShowCallout shrinks the callout to fit its host window.
constexpr int kCalloutWidth = 444;
constexpr int kCalloutHeight = 450;
constexpr int kSoundAlertType = 3;
constexpr int kBadgeSide = 18;
// Each count still loads at most once per gate interval; a second is soon
// enough for the first badges and keeps the idle program quiet.
constexpr int kCountTickMs = 1000;

// Icon, Badge and Text are object names looked up with findChild, so they must match the names in
// the form. ConnectBar uses the results without a null test, so renaming a control means changing
// its entry here.
struct TBarGroup {
  TFlow Flow;
  const char* Icon;
  const char* Badge;
  const char* Text;
  const char* Hint;
};

// ConnectBar wires every entry to ChooseFlow, and FlowIcon searches the same table to place the
// callout's arrow and the keyboard.
const TBarGroup kBar[] = {
    {TFlow::Sponsors, "ImageSponsorFlow", "RoundRectSponsorsNotif", "TextSponsorsCount",
     "Show all sponsored informations related to you"},
    {TFlow::Notifications, "ImageZRFlow", "RoundRectSocialNotif", "TextSocialCount",
     "Show all social informations related to you"},
    {TFlow::Invitations, "ImageInvitationNoif", "RoundRectInvitationNotif", "TextInvitationCount",
     "Show all invitations"},
    {TFlow::Sales, "ImageSalesNotif", "RoundRectSales", "TextSalesCount", "Show all your sales"},
    {TFlow::Chats, "ImageChatNotif", "RoundRectChatCount", "TextChatsCount",
     "Show all your inbox messages"},
};

}  // namespace

TZRNotifications::TZRNotifications(TNotificationsContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::ZRNotifications>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("ZRNotifications"));
  // An index outside the built rows gives null, and so does a row already deleted, because
  // ContactRows holds QPointers. Callers have to test the result.
  InvitationRow = [this](int Row) -> IInvitationRow* {
    return Row >= 0 && std::size_t(Row) < ContactRows.size() ? ContactRows[std::size_t(Row)].data()
                                                             : nullptr;
  };
  using core::windows::ApplyStyleName;
  ApplyStyleName(ui_->Panel1, QStringLiteral("ZRPanelStyle0"));
  ApplyStyleName(ui_->PanelFormSupport, QStringLiteral("ZRPanelStyle22"));
  ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle1"));
  ApplyStyleName(ui_->PanelFooter, QStringLiteral("ZRPanelStyle1"));
  ApplyStyleName(ui_->BClose, QStringLiteral("CornerButtonstyleZR4"));
  ApplyStyleName(ui_->BMoreAlerts, QStringLiteral("CornerButtonstyleZR4"));
  ApplyStyleName(ui_->BInbox, QStringLiteral("CornerButtonstyleZR4"));
  callout_ = new core::windows::TCalloutRectangle(this);
  callout_->setObjectName(QStringLiteral("CalloutRectangleNotifs"));
  callout_->setStyleSheet(QStringLiteral("background: transparent;"));
  auto* layout = new QVBoxLayout(callout_);
  const int pointer = core::windows::TCalloutRectangle::kPointerLength;
  // The top margin adds the pointer's length, so the panel starts below the arrow instead of
  // covering it.
  layout->setContentsMargins(2, pointer + 2, 2, 2);
  // Adding the panel to this layout moves it under the callout. From here on its list boxes are
  // found through PanelForm, no longer as children of this form.
  layout->addWidget(ui_->PanelFormSupport);
  callout_->hide();
  core::windows::MarkPopupPanel(callout_, ui_->PanelNotification);
  core::windows::TabFollowsLayout(callout_);
  busy_ = core::windows::TBusyState(ui_->ImageLoadingAlerts);
  // Kept as a QPointer, because a host window that takes the bar in may delete it first.
  bar_ = ui_->PanelNotification;
  ConnectBar();
  // Only the interval is set here; this timer is not started in the constructor.
  TimerAlerts_.setInterval(5000);
  connect(&TimerAlerts_, &QTimer::timeout, this, &TZRNotifications::TimerAlertsTimer);
  TimerCounts_.setInterval(kCountTickMs);
  connect(&TimerCounts_, &QTimer::timeout, this, [this] {
    LoadSocialCounts();
    LoadInvitationCounts();
    SalesCount();
    ChatCount();
  });
  if (NotificationLoadsOn()) TimerCounts_.start();
  // Single shot, so one rest on a row gives one preview until the timer is started again.
  TimerActivityPreview_.setSingleShot(true);
  connect(&TimerActivityPreview_, &QTimer::timeout, this,
          &TZRNotifications::TimerActivityPreviewTimer);
  // The six list boxes share one scroll handler, as they share one paint handler.
  for (QScrollArea* box : ui_->PanelForm->findChildren<QScrollArea*>()) {
    QScrollBar* bar = box->verticalScrollBar();
    // The value changes when the user scrolls, the range when rows are added or the box is
    // resized. Both can bring the end of the list into view, so both lead to the paging check.
    connect(bar, &QScrollBar::valueChanged, this, &TZRNotifications::ScrollBoxDetailSocialPaint);
    connect(bar, &QScrollBar::rangeChanged, this, &TZRNotifications::ScrollBoxDetailSocialPaint);
  }
  connect(ui_->BMoreAlerts, &QPushButton::clicked, this, &TZRNotifications::ActionMoreAlerts);
  // With the callout as receiver, Qt drops this connection when the callout is destroyed.
  connect(ui_->BClose, &QPushButton::clicked, callout_, &QWidget::hide);
  connect(ui_->BInbox, &QPushButton::clicked, this, [] {
    core::home::Swallowed([] {
      if (const auto& messenger = core::neighbours::Neighbours().Messenger)
        messenger->ShowMailbox();
    });
  });
}

TZRNotifications::~TZRNotifications() {
  // The callout and the bar may live in a host window that outlives us, and
  // the preview picture does.
  core::windows::OnClick(previewPicture_, {});
  delete callout_;
  // Both pointers are QPointers: if a host already deleted the widget they are null, and deleting
  // null does nothing.
  delete bar_;
}

// Looks the controls up as children of this form, so it has to run before a host window takes the
// bar.
void TZRNotifications::ConnectBar() {
  for (const TBarGroup& group : kBar) {
    const TFlow flow = group.Flow;
    // The flow is copied into the stored handler. The inner lambda may capture by reference
    // because it runs within this call.
    const auto choose = [this, flow] { core::home::Swallowed([&] { ChooseFlow(flow); }); };
    auto* icon = findChild<QToolButton*>(QString::fromLatin1(group.Icon));
    connect(icon, &QToolButton::clicked, this, choose);
    // A picture, as narrow hosts need; its word is said by its tooltip.
    icon->setToolButtonStyle(Qt::ToolButtonIconOnly);
    icon->setIconSize(QSize(kBarPictureSide, kBarPictureSide));
    // The button's text is no longer drawn, but it stays set and supplies both the tooltip and the
    // accessible name.
    icon->setToolTip(icon->text());
    icon->setAccessibleName(icon->text());
    icon->setIcon(BarPicture(flow));
    // The count inside the badge passes its clicks to the badge, and the
    // badge, shown beside its icon, is one stop with it.
    auto* badge = findChild<QWidget*>(QString::fromLatin1(group.Badge));
    core::windows::OnClick(badge, choose);
    badge->setFocusProxy(icon);
    // Round with one digit, a pill with more.
    badge->setMinimumSize(kBadgeSide, kBadgeSide);
    badge->setMaximumHeight(kBadgeSide);
    for (const char* name : {group.Icon, group.Badge, group.Text}) {
      auto* control = findChild<QWidget*>(QString::fromLatin1(name));
      control->setProperty(core::windows::kHintProperty, QString::fromLatin1(group.Hint));
      // This property marks the controls whose enter and leave events eventFilter handles, and it
      // carries the flow as a number.
      control->setProperty("NotificationFlow", int(flow));
      control->installEventFilter(this);
    }
  }
}

// The bar's hints follow the pointer.
bool TZRNotifications::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  // isValid() tests that the property exists, so a flow whose number is 0 counts too.
  if (control && watched->property("NotificationFlow").isValid()) {
    if (event->type() == QEvent::Enter) hints_.MouseEnterHintsInfos(control);
    if (event->type() == QEvent::Leave) hints_.MouseLeaveHintsInfos(control);
  }
  // The hints only watch: the event is passed on, so clicks and focus work as usual.
  return QWidget::eventFilter(watched, event);
}

QWidget* TZRNotifications::PanelNotification() {
  return ui_->PanelNotification;
}

bool TZRNotifications::CalloutVisible() const {
  return callout_ && callout_->isVisible();
}

void TZRNotifications::HideCallout() {
  if (callout_) callout_->hide();
}

// False tells the caller that the key was used here, which holds for Escape even when no callout
// is open; other keys return true.
bool TZRNotifications::FormKeyDown(int Key) {
  if (Key != Qt::Key_Escape) return true;
  if (callout_) callout_->hide();
  return false;
}

core::home::TCountView TZRNotifications::CountText(TNotificationCount count) const {
  const TBadgeControls controls = Controls(count);
  // isHidden() gives each control's own state, so a badge still counts as shown while its host
  // window is hidden. Text and badge must both be showing.
  return {controls.Text->text(), !controls.Text->isHidden() && !controls.Badge->isHidden()};
}

TZRNotifications::TBadgeControls TZRNotifications::Controls(TNotificationCount count) const {
  switch (count) {
    case TNotificationCount::Sponsors:
      return {ui_->RoundRectSponsorsNotif, ui_->TextSponsorsCount};
    case TNotificationCount::Social:
      return {ui_->RoundRectSocialNotif, ui_->TextSocialCount};
    case TNotificationCount::Invitations:
      return {ui_->RoundRectInvitationNotif, ui_->TextInvitationCount};
    case TNotificationCount::Sales:
      return {ui_->RoundRectSales, ui_->TextSalesCount};
    case TNotificationCount::Chats:
      // Chats leaves the switch for the final return, so every path returns a pair of controls.
      break;
  }
  return {ui_->RoundRectChatCount, ui_->TextChatsCount};
}

// Every list is hidden before one is shown, and KeyboardToFirstRow relies on that to tell the
// chosen box from the others.
void TZRNotifications::HideAllAlerts() {
  for (QScrollArea* box :
       {ui_->ScrollBoxDetailSocial, ui_->ScrollBoxDetailContact, ui_->ScrollBoxDetailSales,
        ui_->ScrollBoxDetailMessenger, ui_->ScrollBoxDetailSponsor})
    box->hide();
}

void TZRNotifications::ImageZRFlowClick() {
  core::home::Swallowed([this] { ChooseFlow(TFlow::Notifications); });
}
void TZRNotifications::ImageSponsorFlowClick() {
  core::home::Swallowed([this] { ChooseFlow(TFlow::Sponsors); });
}
void TZRNotifications::ImageInvitationNoifClick() {
  core::home::Swallowed([this] { ChooseFlow(TFlow::Invitations); });
}
void TZRNotifications::ImageSalesNotifClick() {
  core::home::Swallowed([this] { ChooseFlow(TFlow::Sales); });
}
void TZRNotifications::ImageChatNotifClick() {
  core::home::Swallowed([this] { ChooseFlow(TFlow::Chats); });
}

// Switches the callout to one flow and then picks the load. If rows of that flow are already
// there, only news is asked for, otherwise the list itself: with SalesCountOld at 3 Sales runs
// ActionMoreAlertsNew, with 0 ActionMoreAlerts.
void TZRNotifications::ChooseFlow(TFlow flow) {
  const TFlowRow& row = FlowRow(flow);
  HideAllAlerts();
  ui_->TextHeader->setText(QString::fromLatin1(row.Header));
  DisplayingAlert_ = flow;
  // Chats load here on each choice and leave through the default case below, so they are not
  // loaded twice.
  if (flow == TFlow::Chats) ActionMoreAlerts();
  if (!isVisible()) {
    hints_.TimerZRHintsShow()->stop();
    // The order matters: the icon takes the keyboard first, then the callout opens, then the
    // clearing edit gets the focus. KeyboardToFirstRow does nothing unless that edit has it.
    TakeKeyboardToEntry(flow);
    ShowCallout(flow);
    ui_->ClearingEditExit->setFocus();
  }
  // The list boxes travel with the callout, away from this form.
  auto* box = ui_->PanelForm->findChild<QScrollArea*>(QString::fromLatin1(row.ListBox));
  box->show();
  box->raise();
  KeyboardToFirstRow();
  bool shown = false;
  switch (flow) {
    case TFlow::Sponsors:
    case TFlow::Notifications:
      shown = RowsInUse(DataRepeaterNotifs, flow, true) != 0;
      break;
    case TFlow::Invitations:
      shown = ContactsCountPendingOld != 0;
      break;
    case TFlow::Sales:
      shown = SalesCountOld != 0;
      break;
    default:
      return;
  }
  shown ? ActionMoreAlertsNew() : ActionMoreAlerts();
}

// The callout opens under the bar, inside whichever window hosts it, its
// arrow under the chosen icon (the bar's width follows its host's font).
void TZRNotifications::ShowCallout(TFlow flow) {
  QWidget* bar = ui_->PanelNotification;
  QWidget* host = bar->window();
  // Reparenting hides a widget, so it is done only when the bar has moved to another window;
  // show() below makes it visible again.
  if (callout_->parentWidget() != host) callout_->setParent(host);
  const QPoint below = bar->mapTo(host, QPoint(0, bar->height()));
  const int width = std::min(kCalloutWidth, host->width());
  // At most 450 and at least 120 high. With the bar ending at 60, a host 800 high gives 450 and
  // one 300 high gives 240; a host 150 high leaves only 90, so 120 is used.
  const int height = std::max(120, std::min(kCalloutHeight, host->height() - below.y()));
  // Keeps the right edge inside the host: with a host 500 wide and the bar at 100, the callout is
  // 444 wide and moves left to 56.
  const int x = std::clamp(below.x(), 0, std::max(0, host->width() - width));
  const QWidget* icon = FlowIcon(flow);
  // The arrow is measured from the callout's own left edge: an icon centred at 130 in the host
  // with x at 56 puts it at 74. The clamp below keeps it 8 pixels from either end.
  const int arrow = icon->mapTo(host, QPoint(icon->width() / 2, 0)).x() - x;
  callout_->SetPointer(false, std::clamp(arrow, 8, width - 8));
  callout_->setGeometry(x, below.y(), width, height);
  ui_->BInbox->setVisible(flow == TFlow::Chats);
  callout_->show();
  bar->raise();
  // Raised after the bar, so the callout lies on top where the two meet.
  callout_->raise();
}

// Opened by the pointer, the flow's icon takes the keyboard first, so that
// closing the callout gives it back there.
void TZRNotifications::TakeKeyboardToEntry(TFlow flow) {
  const QWidget* focused = QApplication::focusWidget();
  // With the callout already open, or the keyboard already in the bar, the focus stays where the
  // user put it.
  if (callout_->isVisible() || (focused && ui_->PanelNotification->isAncestorOf(focused))) return;
  FlowIcon(flow)->setFocus(Qt::OtherFocusReason);
}

// The keyboard waits in the header's clearing edit until the shown list has
// a row; rows that come later take it from there.
void TZRNotifications::KeyboardToFirstRow() {
  // If the focus has left the clearing edit the user has moved on, and rows arriving later must
  // not pull the keyboard away.
  if (QApplication::focusWidget() != ui_->ClearingEditExit || !CalloutVisible()) return;
  for (QScrollArea* box : ui_->PanelForm->findChildren<QScrollArea*>()) {
    if (box->isHidden()) continue;
    // An empty list yields null here, so the keyboard stays in the edit and a later call can try
    // again.
    if (QWidget* first = core::windows::StopsInLayoutOrder(box).value(0)) {
      core::windows::GiveKeyboard(first, Qt::TabFocusReason);
      return;
    }
  }
}

// Searches the bar itself, since it may sit in another window. A flow without a bar entry falls
// back to the notifications icon.
QWidget* TZRNotifications::FlowIcon(TFlow flow) const {
  for (const TBarGroup& group : kBar)
    if (group.Flow == flow) return ui_->PanelNotification->findChild<QWidget*>(group.Icon);
  return ui_->ImageZRFlow;
}

bool TZRNotifications::ListLoading() const {
  return busy_.Busy();
}

// SocialBadgeRule gets the text now on the badge along with the new counts, so it must run before
// the text is replaced. If the badge shows and its flow is open, the list fetches its new rows
// too, unless a list load is already running.
void TZRNotifications::ApplySocialBadge(TBadgeControls controls, int all, int relevance0,
                                        int threshold, TFlow flow) {
  const TBadgeOutcome outcome =
      SocialBadgeRule(all, relevance0, threshold, {controls.Text->text(), true});
  controls.Text->setText(outcome.Badge.Text);
  controls.Text->setVisible(outcome.Badge.Visible);
  controls.Badge->setVisible(outcome.Badge.Visible);
  if (outcome.Sound) ActionSoundNotify();
  if (outcome.Badge.Visible && CalloutVisible() && DisplayingAlert_ == flow && !busy_.Busy())
    ActionMoreAlertsNew();
}

void TZRNotifications::ApplyCountBadge(TBadgeControls controls, int count) {
  // The rule reads the previous text, so this has to come before setText below.
  const TBadgeOutcome outcome = CountBadgeRule(count, {controls.Text->text(), true});
  if (outcome.Sound) ActionSoundNotify();
  controls.Text->setText(outcome.Badge.Text);
  controls.Text->setVisible(outcome.Badge.Visible);
  controls.Badge->setVisible(outcome.Badge.Visible);
}

// The kind names the counts that changed: "1" covers social and sponsor together, "2" invitations,
// "3" sales and "4" chats. An unknown kind only repaints the bar.
void TZRNotifications::ApplyBadges(const QString& kind) {
  if (kind == u"1") {
    ApplySocialBadge(Controls(TNotificationCount::Social), SocialCountNotifAll, SocialCountNotif0,
                     SocialMaxNotifAll, TFlow::Notifications);
    ApplySocialBadge(Controls(TNotificationCount::Sponsors), SponsorCountNotifAll,
                     SponsorCountNotif0, SponsorMaxNotifAll, TFlow::Sponsors);
    // This asks for relevance 0 rows whenever Notifications is the chosen flow, even with the
    // callout closed.
    if (SocialCountNotif0 >= 1 && DisplayingAlert_ == TFlow::Notifications)
      ActionMoreAlertsNewRelevance0();
  } else if (kind == u"2") {
    ApplyCountBadge(Controls(TNotificationCount::Invitations), ContactsCountPendingNotif);
  } else if (kind == u"3") {
    ApplyCountBadge(Controls(TNotificationCount::Sales), SalesCountNotif);
  } else if (kind == u"4") {
    ApplyCountBadge(Controls(TNotificationCount::Chats), MessengerCountNotif);
  }
  ui_->PanelNotification->update();
}

void TZRNotifications::ActionSoundNotify() {
  core::home::Swallowed([] { core::windows::PlayAlert(kSoundAlertType); });
}

// Without an injected clock, time runs from the first call, through one timer shared by all
// instances. Only differences between two values mean anything.
qint64 TZRNotifications::Now() const {
  if (context_.Clock) return context_.Clock();
  static QElapsedTimer steady = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return steady.elapsed();
}

void TZRNotifications::ClearForRelease() {
  // Tasks already running carry the old number, so their results no longer match and cannot fill
  // the next session's lists.
  ++generation_;
  TimerAlerts_.stop();
  for (TCountGate& gate : gates_) gate.Reset();
  busy_.EndAll();
  for (TNotificationCount count :
       {TNotificationCount::Social, TNotificationCount::Invitations, TNotificationCount::Sales}) {
    Controls(count).Badge->hide();
    Controls(count).Text->hide();
  }
  for (QScrollArea* box : ui_->PanelForm->findChildren<QScrollArea*>())
    core::windows::ScrollToTop(box);
}

// Rows and their entries go together, because a row's Entry points into DataRepeaterNotifs. The
// old counts return to 0 and previewedRow_ to -1, as it names an entry that is gone.
void TZRNotifications::ReleaseNotificationRows() {
  ReleaseRows(NotifRows);
  ReleaseRows(HandedRows);
  DataRepeaterNotifs.clear();
  FieldsSocial.reset();
  SocialCountOldR0_ = SocialCountOldR1 = SponsorCountOldR0 = SponsorCountOldR1 = 0;
  previewedRow_ = -1;
}

// Empties the invitation, sales and chat lists. With the old counts at 0, the next choice of
// Invitations or Sales in ChooseFlow loads the list afresh.
void TZRNotifications::HideListRows() {
  for (TNotificationRows* rows :
       {&DataRepeaterContacts, &DataRepeaterSales, &DataRepeaterMessenger})
    rows->clear();
  ReleaseRows(SalesRows);
  ReleaseRows(ChatRows);
  for (QPointer<notifications::TDataRepeaterContacts>& row : ContactRows)
    if (row) {
      row->hide();
      // deleteLater() waits for the event loop, so a row still inside its own click handler is not
      // destroyed under it; hide() takes it off the screen at once.
      row->deleteLater();
    }
  ContactRows.clear();
  ContactsCountPendingOld = 0;
  SalesCountOld = 0;
  MessengerCountOld = 0;
}

}  // namespace zr::social::relations
