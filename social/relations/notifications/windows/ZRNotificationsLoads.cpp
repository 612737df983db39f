// The notification centre's actions that load, and the application of the
// loads' results on the main thread. With the loads switched off no task
// starts: the actions return at once and the counters stay 0.
#include <QScrollArea>
#include <QScrollBar>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/page/PageScrollRules.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "ui_ZRNotifications.h"

namespace zr::social::relations {
namespace {

using L = TNotificationLoad;
constexpr int kMsgResult = 100001;
constexpr int kOfflineCode = 100011;
constexpr int kOfflineResult = 100010;
constexpr int kSalesPollMs = 10000;

bool CircleFlow(TFlow flow) {
  return flow == TFlow::Notifications || flow == TFlow::Sponsors;
}

}  // namespace

TLoadInputs TZRNotifications::Inputs() const {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TLoadInputs in;
  in.UserIDRoot = id.UserIDRoot;
  in.UserID = id.UserID;
  in.AccountID = id.AccountID;
  in.AccountType = id.AccountType;
  in.Flow = DisplayingAlert_;
  in.Notifs = DataRepeaterNotifs;
  in.Contacts = DataRepeaterContacts;
  in.Sales = DataRepeaterSales;
  in.Chats = DataRepeaterMessenger;
  in.ContactsCountPendingOld = ContactsCountPendingOld;
  in.SalesCountOld = SalesCountOld;
  in.MessengerCountOld = MessengerCountOld;
  if (context_.MessengerContactIDs) in.MessengerContactIDs = context_.MessengerContactIDs();
  return in;
}

void TZRNotifications::StartLoad(TNotificationLoad load) {
  // The request's slots are made from the centre's state here, before the task starts, so later
  // changes to the rows don't alter a running load. The task captures only this list and the load.
  const QStringList slotList = LoadSlots(LoadRow(load), Inputs());
  const int generation = generation_;
  const quint64 signIn = core::Login().SignInCount.load();
  core::StartRequestTask(
      this,
      [load, slotList](core::TServerObject& server) {
        return RunNotificationLoad(server, load, slotList);
      },
      [generation, signIn](TZRNotifications& centre, TLoadOutcome outcome) {
        // A sign-in since the start makes the reply another session's.
        if (core::Login().SignInCount.load() != signIn) outcome.Done = false;
        // LoadDone is called for a stale reply as well, with Done false: nothing is applied but
        // LoadFinished is still emitted.
        centre.LoadDone(generation, std::move(outcome));
      },
      [generation, load](TZRNotifications& centre) { centre.LoadEnded(generation, load); });
}

QWidget* TZRNotifications::Indicator(TCounter counter) const {
  switch (counter) {
    case kSocialCounter:
      return ui_->ImageLoadSocialCount;
    case kInvitationCounter:
      return ui_->ImageLoadingContactCount;
    case kSalesCounter:
      return ui_->ImageLoadingSalesCount;
    default:
      return ui_->ImageLoadingMessengerCount;
  }
}

// Each count keeps its own indicator as its guard, and loads at most once
// per sales-poll interval however often the host's timer ticks.
void TZRNotifications::CountLoad(TCounter counter, TNotificationLoad load, QWidget* indicator) {
  if (!NotificationLoadsOn() || !core::Login().UserConnected) return;
  if (!TimerAlerts_.isActive()) TimerAlerts_.start(kSalesPollMs);
  // The gate comes last because, once taken, it is opened again in LoadEnded; a return between
  // here and StartLoad would leave this counter shut. The indicator is shown for the same span.
  if (!gates_[counter].TryStart(Now())) return;
  indicator->show();
  StartLoad(load);
}

void TZRNotifications::LoadSocialCounts() {
  core::home::Swallowed([this] {
    CountLoad(kSocialCounter, L::SocialNotificationsCount, Indicator(kSocialCounter));
  });
}

void TZRNotifications::LoadInvitationCounts() {
  core::home::Swallowed([this] {
    CountLoad(kInvitationCounter, L::ContactsPendingCount, Indicator(kInvitationCounter));
  });
}

void TZRNotifications::SalesCount() {
  core::home::Swallowed(
      [this] { CountLoad(kSalesCounter, L::SalesAlertsCount, Indicator(kSalesCounter)); });
}

void TZRNotifications::ChatCount() {
  core::home::Swallowed([this] {
    // Account type 0 waits until the messenger's contacts have loaded, and an unset hook counts as
    // not loaded; other account types go straight on.
    const bool loaded = context_.MessengerContactsLoaded && context_.MessengerContactsLoaded();
    if (core::Login().Identity.Get().AccountType == 0 && !loaded) return;
    CountLoad(kChatCounter, L::ChatsAlertsCount, Indicator(kChatCounter));
  });
}

void TZRNotifications::TimerAlertsTimer() {
  // The timer restarts after the poll, for account types that poll nothing as well, so the next
  // tick comes a full 10000 ms after this one's work.
  TimerAlerts_.stop();
  core::home::Swallowed([this] {
    if (core::Login().Identity.Get().AccountType > 0) SalesCount();
  });
  TimerAlerts_.setInterval(kSalesPollMs);
  TimerAlerts_.start();
}

void TZRNotifications::ActionMoreAlerts() {
  core::home::Swallowed([this] {
    if (CircleFlow(DisplayingAlert_)) {
      // TryBegin turns the call away while a load is under way, so repeated scrolling asks for one
      // page at a time. The lists further down call Begin, with no such test.
      if (!busy_.TryBegin()) return;
      if (NotificationLoadsOn()) StartLoad(L::SocialNotifications);
      return;
    }
    // The table follows TFlow from Invitations on, which takes index 0, so its order and the
    // enum's have to change together. The range test must come before the lookup.
    const L loads[] = {L::ContactsPending, L::SalesAlertsList, L::ChatsLists, L::ChatsLists};
    if (DisplayingAlert_ < TFlow::Invitations || DisplayingAlert_ > TFlow::Chats) return;
    busy_.Begin();
    if (NotificationLoadsOn()) StartLoad(loads[int(DisplayingAlert_) - int(TFlow::Invitations)]);
  });
}

void TZRNotifications::ActionMoreAlertsNew() {
  core::home::Swallowed([this] {
    if (CircleFlow(DisplayingAlert_)) {
      if (!busy_.TryBegin()) return;
      if (NotificationLoadsOn()) StartLoad(L::SocialNotificationsNew);
      return;
    }
    const L loads[] = {L::ContactsPendingNew, L::SalesAlertsListNew, L::ChatsLists};
    if (DisplayingAlert_ < TFlow::Invitations || DisplayingAlert_ > TFlow::Chats) return;
    busy_.Begin();
    if (NotificationLoadsOn()) StartLoad(loads[int(DisplayingAlert_) - int(TFlow::Invitations)]);
  });
}

void TZRNotifications::ActionMoreAlertsRelevance0() {
  core::home::Swallowed([this] {
    // The flow is tested first, so a call for another flow never takes the busy state. Sponsors
    // are turned away here, unlike in ActionMoreAlerts.
    if (DisplayingAlert_ != TFlow::Notifications || !busy_.TryBegin()) return;
    if (NotificationLoadsOn()) StartLoad(L::SocialNotificationsRelevance0);
  });
}

void TZRNotifications::ActionMoreAlertsNewRelevance0() {
  core::home::Swallowed([this] {
    if (DisplayingAlert_ != TFlow::Notifications || !busy_.TryBegin()) return;
    if (NotificationLoadsOn()) StartLoad(L::SocialNotificationsNewRelevance0);
  });
}

void TZRNotifications::MoreCircleAlerts() {
  // Set first because ActionMoreAlertsRelevance0 refuses any other flow. The centre stays on this
  // flow afterwards.
  DisplayingAlert_ = TFlow::Notifications;
  ActionMoreAlertsRelevance0();
}

// Every outcome, offline included: the count's guard opens again and a
// list's indicator stops. A released session's task changes nothing.
void TZRNotifications::LoadEnded(int generation, TNotificationLoad load) {
  if (generation != generation_) return;
  // The completion comes from the load's own table row, not from a reply, since a load that ended
  // without one has to be closed too.
  const TCompletion completion = LoadRow(load).Completion;
  switch (completion) {
    case TCompletion::ListDisplay:
      // Closes the Begin or TryBegin of a load whose reply was not displayed, such as a stale one;
      // the displays call EndAll themselves.
      busy_.End();
      return;
    case TCompletion::SocialBadges:
      gates_[kSocialCounter].Finish();
      Indicator(kSocialCounter)->hide();
      return;
    case TCompletion::InvitationBadge:
      gates_[kInvitationCounter].Finish();
      Indicator(kInvitationCounter)->hide();
      return;
    case TCompletion::SalesBadge:
      gates_[kSalesCounter].Finish();
      Indicator(kSalesCounter)->hide();
      return;
    case TCompletion::ChatsBadge:
      gates_[kChatCounter].Finish();
      Indicator(kChatCounter)->hide();
      return;
  }
}

void TZRNotifications::LoadDone(int generation, TLoadOutcome outcome) {
  core::home::Swallowed([&] {
    if (generation != generation_ || !outcome.Done) return;
    if (outcome.List) {
      ApplyList(outcome);
      KeyboardToFirstRow();
    } else
      ApplyCounts(outcome);
  });
  // Stands outside the guarded call, so listeners hear of each load that comes this far, whether
  // or not it was applied.
  emit LoadFinished(outcome.Load);
}

void TZRNotifications::ApplyList(const TLoadOutcome& outcome) {
  switch (LoadRow(outcome.Load).Reply) {
    case TReplyKind::SocialList:
      // The reply is stored first because the display reads it from there. It stays afterwards, so
      // ApplyMessage can run the same display again.
      FieldsSocial = outcome.List;
      DisPlayAlertsSocials();
      // The scroll state gets the reply's row count, not the number of rows placed. Only the
      // social and chat lists do this, the two that ScrollBoxDetailSocialPaint pages.
      page::ScrollPageCame(scroll_, FieldsSocial->Rows);
      break;
    case TReplyKind::ContactsList:
      FieldsContactsPending = outcome.List;
      DisPlayContactsPending();
      break;
    case TReplyKind::SalesList:
      FieldsSales = outcome.List;
      DisPlayAlertsSales();
      break;
    default:
      FieldsMessenger = outcome.List;
      DisPlayAlertsChats();
      page::ScrollPageCame(scroll_, FieldsMessenger->Rows);
  }
}

void TZRNotifications::ApplyCounts(const TLoadOutcome& outcome) {
  // The page is optional: without it its badges are skipped, while the centre's own counts are
  // stored all the same.
  core::home::IUserPageBadges* page = context_.UserPageBadges ? context_.UserPageBadges() : nullptr;
  using core::home::TBadge;
  switch (LoadRow(outcome.Load).Completion) {
    case TCompletion::SocialBadges: {
      const TSocialCounts& c = *outcome.Social;
      SocialCountNotifAll = c.SocialCountNotifAll;
      SocialCountNotif0 = c.SocialCountNotif0;
      SocialMaxNotifAll = c.SocialMaxNotifAll;
      SponsorCountNotifAll = c.SponsorCountNotifAll;
      SponsorCountNotif0 = c.SponsorCountNotif0;
      SponsorMaxNotifAll = c.SponsorMaxNotifAll;
      if (page) page->SetBadgeCount(TBadge::Recharges, c.NewRecharges);
      if (page) page->SetBadgeCount(TBadge::PaidBills, c.SettledBills);
      // An empty message leaves the one already in the identity.
      if (!c.UsersMessage.isEmpty())
        core::Login().Identity.Edit(
            [&](core::TSessionIdentity& id) { id.ZRUsersMessage = c.UsersMessage; });
      // VarInt1 0 leads ApplyMessage to ApplyBadges, with VarStr2 "1" to "4" naming the badge. The
      // counts are stored beforehand.
      ActionMessage(0, kMsgResult, QStringLiteral("0"), QStringLiteral("1"));
      return;
    }
    case TCompletion::InvitationBadge:
      ContactsCountPendingNotif = outcome.Count->Count;
      ActionMessage(0, kMsgResult, QStringLiteral("0"), QStringLiteral("2"));
      return;
    case TCompletion::SalesBadge:
      SalesCountNotif = outcome.Count->Count;
      if (page) page->SetBadgeCount(TBadge::Sales, outcome.Count->Text);
      ActionMessage(0, kMsgResult, QStringLiteral("0"), QStringLiteral("3"));
      return;
    case TCompletion::ChatsBadge:
      MessengerCountNotif = outcome.Count->Count;
      ActionMessage(0, kMsgResult, QStringLiteral("0"), QStringLiteral("4"));
      return;
    // Reached when a list load is done but carries no list; nothing changes.
    case TCompletion::ListDisplay:
      return;
  }
}

void TZRNotifications::ActionMessage(int VarInt1, int VarInt2, const QString& VarStr1,
                                     const QString& VarStr2) {
  ApplyMessage(VarInt1, VarInt2, VarStr1, VarStr2);
}

bool TZRNotifications::ApplyMessage(int VarInt1, int VarInt2, const QString& VarStr1,
                                    const QString& VarStr2) {
  // The result goes back to ConsumeReady. It turns false only when ScrollPageCame returns true for
  // a social or chat list, and stays true for messages that are not acted on.
  bool goOn = true;
  core::home::Swallowed([&] {
    // An invitation step claims the message, so the codes below are not looked at.
    if (const auto step = InvitationStep(VarInt1, VarInt2, VarStr1, VarStr2))
      return ApplyInvitationStep(*step);
    // A list load that found the client offline.
    if (VarInt1 == kOfflineCode && VarInt2 == kOfflineResult) {
      // toInt() gives 0 for text that is no number, so such a message falls outside 4 to 7 and
      // changes nothing, while "5" ends the busy state.
      const int list = VarStr2.toInt();
      if (list >= 4 && list <= 7) busy_.EndAll();
      return;
    }
    if (VarInt2 != kMsgResult) return;
    // After the badges, 0 fails the range test below, so a badge message does not touch the busy
    // state.
    if (VarInt1 == 0) ApplyBadges(VarStr2);
    if (VarInt1 < 4 || VarInt1 > 7) return;
    busy_.EndAll();
    if (VarInt1 == 4) DisPlayAlertsSales();
    if (VarInt1 == 5) DisPlayAlertsSocials();
    if (VarInt1 == 6) DisPlayContactsPending();
    if (VarInt1 == 7) DisPlayAlertsChats();
    if (VarInt1 == 5 && FieldsSocial) goOn = !page::ScrollPageCame(scroll_, FieldsSocial->Rows);
    if (VarInt1 == 7 && FieldsMessenger)
      goOn = !page::ScrollPageCame(scroll_, FieldsMessenger->Rows);
  });
  return goOn;
}

void TZRNotifications::ScrollBoxDetailSocialPaint() {
  core::home::Swallowed([this] {
    // The tag is -1 while TDisplayGuard holds the social box. A load under way also stops the
    // check, even when the chat list is the one on display.
    if (ui_->ScrollBoxDetailSocial->property("Tag").toInt() == -1 || busy_.Busy()) return;
    QScrollArea* box = nullptr;
    if (DisplayingAlert_ == TFlow::Notifications) box = ui_->ScrollBoxDetailSocial;
    if (DisplayingAlert_ == TFlow::Chats) box = ui_->ScrollBoxDetailMessenger;
    if (!box) return;
    const int content = box->widget() ? box->widget()->height() : 0;
    if (page::ScrollAsksMore(scroll_, content, box->verticalScrollBar()->value(), box->height()))
      ActionMoreAlerts();
  });
}

void TZRNotifications::ApplyInvitationStep(const TInvitationStep& step) {
  // The hook may be unset or give no row for this step; the step then has no effect, the page
  // reload included.
  IInvitationRow* row = InvitationRow ? InvitationRow(step.Row) : nullptr;
  if (!row) return;
  row->StopPending();
  if (step.HideRow) row->HideRow();
  if (step.ShowAction) row->ShowAction();
  if (step.ReloadPage && context_.ReloadPageRelations) context_.ReloadPageRelations();
}

void TZRNotifications::ActionMessagesExecute() {
  // With the loads off the queue is not read here, so its messages stay where they are.
  if (!NotificationLoadsOn()) return;
  core::Login().Messages().ConsumeReady(this, [this](const core::TZRMessagesQueue& notice) {
    return ApplyMessage(notice.VarInt1, notice.VarInt2, notice.VarStr1, notice.VarStr2);
  });
}

}  // namespace zr::social::relations
