// The social page's own timers, scroll handlers and picture release pass.
#include "social/page/windows/PageTimers.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/windows/ScrollToFocus.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/ImageRelease.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// The first waits are short and the repeats longer: LoadActivity fires after 2000 ms, then
// Periodic sets it to 10000; Others goes from 5000 to 50000 the same way.
constexpr int kFirstActivityCheckMs = 2000;
constexpr int kActivityCheckMs = 10000;
constexpr int kFirstSideLoadsMs = 5000;
constexpr int kSideLoadsMs = 50000;
constexpr int kAdTabsMs = 30000;
// Not set as an interval directly: it travels in MultiAds.Tag, from which NextAdTab and
// AdTabInterval work out how long a tab stays.
constexpr int kAdTabsTag = 25000;
constexpr int kSlideOutMs = 12;
constexpr int kReleaseMs = 125;
constexpr int kBlinkMs = 250;
constexpr int kCircleBlinkMs = 125;
constexpr int kOpenPhoneMs = 100;
constexpr int kLinkSwitchMs = 125;
// Held in ReleaseImagesTimer.Tag while a release pass runs; 0 means no pass is running.
constexpr int kReleaseBusy = -1;

// A tag of -1 marks a box that is being painted. A box without the property reads as 0, so it
// counts as not painting.
bool Painting(const QWidget* box) {
  return box->property("tag").toInt() == -1;
}

// Disabled, then the step, then enabled again whatever the step did.
template <typename Step>
void Periodic(TPageTimer& timer, int next, Step step) {
  // Off while the step runs, so a slow step cannot be entered a second time by its own timer, and
  // the next wait starts only after the step has ended.
  timer.SetEnabled(false);
  Swallowed(step);
  timer.SetInterval(next);
  timer.SetEnabled(true);
}

// For timers that fire once per start. The handler is stored in the timer it refers to, so that
// reference lives as long as the handler does.
template <typename Step>
void OneShot(TPageTimer& timer, Step step) {
  // Switching off comes before the step, so a step that starts the same timer again leaves it
  // running.
  timer.SetOnTimer([&timer, step] {
    timer.SetEnabled(false);
    Swallowed(step);
  });
}

}  // namespace

TPageTimers::TPageTimers(TAccountSocialForm& form, TPageClock& clock)
    : LoadActivity(clock, kFirstActivityCheckMs),
      Others(clock, kFirstSideLoadsMs),
      MultiAds(clock, kAdTabsMs),
      HideAdsLeft(clock, kSlideOutMs),
      HideAdsRight(clock, kSlideOutMs),
      ReleaseImagesTimer(clock, kReleaseMs),
      ActivityAlert(clock, kBlinkMs),
      MsgAlert(clock, kBlinkMs),
      AlertsNotifR0(clock, kCircleBlinkMs),
      OpenPhone(clock, kOpenPhoneMs),
      LinkSwitch(clock, kLinkSwitchMs),
      PhotosLoad(clock, 0),
      VideosLoad(clock, 0),
      GroupsLoad(clock, 0),
      SubscribersLoad(clock, 0),
      form_(form) {
  MultiAds.Tag = kAdTabsTag;
  LoadActivity.SetOnTimer([this] { LoadActivityTimer(); });
  Others.SetOnTimer([this] { OthersTimer(); });
  MultiAds.SetOnTimer([this] { Swallowed([this] { MultiAdsTimer(); }); });
  // Each start gives one hide. FeedScrolled starts the timer again on a later scroll if the panel
  // is still slid in.
  HideAdsLeft.SetOnTimer([this] {
    HideAdsLeft.SetEnabled(false);
    Swallowed([this] { form_.MessengerPanel().AdsLeftHide(); });
  });
  HideAdsRight.SetOnTimer([this] {
    HideAdsRight.SetEnabled(false);
    Swallowed([this] { form_.MessengerPanel().MessengerHide(); });
  });
  ReleaseImagesTimer.SetOnTimer([this] { ReleaseImages(); });
  ActivityAlert.SetOnTimer([this] {
    Swallowed([this] {
      QWidget* alert = form_.Form().PanelNewActivityAlert;
      alert->raise();
      // Any style other than ZRPanelStyle8 turns into ZRPanelStyle8, so the blinking begins
      // properly from whatever style the alert had. The timer stays on and swaps the two every 250
      // ms.
      const bool lit = alert->property("styleName") == "ZRPanelStyle8";
      alert->setProperty("styleName", lit ? "ZRPanelStyle9" : "ZRPanelStyle8");
    });
  });
  MsgAlert.SetOnTimer(
      [this] { Swallowed([this] { form_.MessengerPanel().BlinkMessengerTab(); }); });
  AlertsNotifR0.SetOnTimer(
      [this] { Swallowed([this] { form_.MessengerPanel().BlinkCircleAlert(); }); });
  OpenPhone.SetOnTimer([this] {
    OpenPhone.SetEnabled(false);
    Swallowed([this] { form_.MessengerPanel().OpenPhoneNow(); });
  });
  OneShot(PhotosLoad, [this] { form_.ActionLoadPhotos(); });
  OneShot(VideosLoad, [this] { form_.ActionLoadVideos(); });
  OneShot(GroupsLoad, [this] { form_.ActionLoadGroupsList(); });
  OneShot(SubscribersLoad, [this] { form_.ActionLoadSubscriptions(); });
}

void TPageTimers::StartPeriodic() {
  // Later calls change nothing, so showing the form again does not disturb waits already under
  // way.
  if (periodicStarted_) return;
  periodicStarted_ = true;
  LoadActivity.SetEnabled(true);
  Others.SetEnabled(true);
}

void TPageTimers::LoadActivityTimer() {
  // Leaving before Periodic keeps the timer on with its short first interval, so the first check
  // after a login comes within about two seconds.
  if (!core::Login().UserConnected) return;
  Periodic(LoadActivity, kActivityCheckMs, [this] {
    const TPageNeighbours& n = PageNeighbours();
    if (form_.ActivityID == 0 && n.Feed) n.Feed->LoadActivitiesListNew();
    if (form_.MessengerPanel().PanelShown()) {
      form_.MessengerPanel().ActionMessengerUsersStatus();
      if (n.Suggestions) n.Suggestions->LoadLinksNotifs();
    }
    // This asks for circle alerts only while the count is 0. Once it is not 0, scrolling the
    // circle list asks for more, in SideListScrolled.
    if (n.Notifications && n.Notifications->SocialCountOldR0() == 0)
      n.Notifications->MoreCircleAlerts();
  });
}

// Hidden, the page asks nothing and the timer stays on.
void TPageTimers::OthersTimer() {
  if (!form_.isVisible()) return;
  Periodic(Others, kSideLoadsMs, [this] {
    // The rotation is stopped before new ads are asked for, so the tabs do not turn during the
    // request.
    form_.Panels().StopAdsRotation();
    form_.Panels().ActionGetAds();
    const TPageNeighbours& n = PageNeighbours();
    if (core::Login().Identity.Get().AccountType == 0 && n.Suggestions)
      n.Suggestions->LoadContactsSuggestions();
    if (form_.Session().ContactsMessengerCount == 0) form_.MessengerPanel().ContactsToReload();
  });
}

void TPageTimers::SetAdTabs(QTabWidget* tabs) {
  adTabs_ = tabs;
  // Found by object name, so renaming the box in the form leaves this null, and ReleaseImages then
  // passes over the page suggestions. Neither pointer is owned here.
  psBox_ = tabs ? tabs->findChild<QScrollArea*>(QStringLiteral("VertScrollBoxPS")) : nullptr;
}

void TPageTimers::MultiAdsTimer() {
  if (!adTabs_) return;
  // The loop below takes at most count() further steps, so it ends even when no tab is visible.
  // The interval set afterwards belongs to the tab finally chosen, not to those passed over.
  TAdTabStep step = NextAdTab(adTabs_->currentIndex(), MultiAds.Tag);
  // A tab the account is not shown is passed over.
  for (int tries = 0; !adTabs_->isTabVisible(step.Tab) && tries < adTabs_->count(); ++tries)
    step = NextAdTab(step.Tab, MultiAds.Tag);
  MultiAds.SetInterval(step.Interval);
  adTabs_->setCurrentIndex(step.Tab);
}

void TPageTimers::AdTabChanged(int tab) {
  // A tab change gives the new tab its own interval instead of what was left of the previous
  // tab's.
  MultiAds.SetEnabled(false);
  MultiAds.SetInterval(AdTabInterval(tab, MultiAds.Tag));
  MultiAds.SetEnabled(true);
}

// Enabled means a pass is waiting to start, a non-zero Tag that one is running. Both must be clear
// before a scroll may ask for another.
bool TPageTimers::ReleaseIdle() const {
  return !ReleaseImagesTimer.Enabled() && ReleaseImagesTimer.Tag == 0;
}

void TPageTimers::FeedScrolled(int position) {
  Swallowed([&] {
    Ui::AccountSocialForm& ui = form_.Form();
    if (Painting(ui.ScrollBoxForm) || position == ViewportPositionYOld) return;
    TPageMessengerPanel& messenger = form_.MessengerPanel();
    if (messenger.PanelSlidIn() && !HideAdsRight.Enabled()) HideAdsRight.SetEnabled(true);
    // Scrolls during the 125 ms wait do not start it again. The pass reads ViewportPositionYOld
    // when it fires, so it works from the latest position.
    if (ReleaseIdle() && !KeepPictures) ReleaseImagesTimer.SetEnabled(true);
    if (messenger.AdsLeftSlidIn() && !HideAdsLeft.Enabled()) HideAdsLeft.SetEnabled(true);
    if (const auto& suggestions = PageNeighbours().Suggestions)
      suggestions->HideLinksNotifsPreview();
    // Remembered before the keyboard check, so a position reached by Tab is not handled again on
    // the next paint.
    ViewportPositionYOld = position;
    // Tab walking the feed loads no next page, so it comes back round to
    // the header however long the feed; "More" loads it.
    if (core::windows::ScrollingToKeyboard()) return;
    TFeedScrollState state{form_.ScrollReload, form_.ScrollReloadEmpty};
    const QWidget* contents = ui.ScrollBoxForm->widget();
    const bool more =
        FeedScrollAsksMore(state, contents ? contents->height() : 0, position,
                           ui.ScrollBoxForm->viewport()->height(), form_.Session().NBActivities);
    // The flags go back to the form before the load below starts, so code run by that load sees
    // the new state.
    form_.ScrollReload = state.ScrollReload;
    form_.ScrollReloadEmpty = state.ScrollReloadEmpty;
    if (more)
      if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListMore();
  });
}

void TPageTimers::SideListScrolled(TSideList list, QAbstractScrollArea* box) {
  Swallowed([&] {
    if (!box || Painting(box)) return;
    const TPageNeighbours& n = PageNeighbours();
    // This test also covers the uses of n.Notifications further down, which do not check it again.
    if (list == TSideList::SocialCircle &&
        (!n.Notifications || n.Notifications->SocialCountOldR0() == 0))
      return;
    // A new TSideList value needs its own case here, because the pointer is dereferenced just
    // after the switch.
    double* remembered = nullptr;
    switch (list) {
      case TSideList::GroupSuggestions:
        remembered = &ViewportPositionYOldGS;
        break;
      case TSideList::PageSuggestions:
        remembered = &ViewportPositionYOldPS;
        break;
      case TSideList::RelationSuggestions:
        remembered = &ViewportPositionYOldRS;
        break;
      case TSideList::SocialCircle:
        remembered = &ViewportPositionYOldSocialCircle;
        break;
    }
    const int position = box->verticalScrollBar()->value();
    // A repaint without movement stops here, so it neither restarts the ad rotation nor asks for a
    // page again.
    if (position == *remembered) return;
    *remembered = position;
    if (list == TSideList::SocialCircle) {
      n.Notifications->StopActivityPreview();
      if (n.Suggestions) n.Suggestions->HideLinksNotifsPreview();
    } else {
      // Scrolling a suggestions list starts the tab's wait afresh, so the tab does not turn while
      // the user is reading it.
      MultiAds.Restart();
    }
    if (list == TSideList::PageSuggestions && ReleaseIdle()) ReleaseImagesTimer.SetEnabled(true);
    // The scroll bar's maximum is the content height less the viewport: 2000 px of content in a
    // 600 px view gives 1400, and adding 600 restores 2000. Content shorter than the view gives
    // the view's height.
    const double content = box->verticalScrollBar()->maximum() + box->viewport()->height();
    if (!SideListNearEnd(content, position, box->viewport()->height())) return;
    switch (list) {
      case TSideList::GroupSuggestions:
        if (n.Suggestions) n.Suggestions->LoadGroupsSugestions();
        break;
      case TSideList::PageSuggestions:
        if (n.Suggestions) n.Suggestions->LoadPagesSugestions();
        break;
      case TSideList::RelationSuggestions:
        if (n.Suggestions) n.Suggestions->LoadContactsSuggestions();
        break;
      case TSideList::SocialCircle:
        n.Notifications->MoreCircleAlerts();
        break;
    }
  });
}

// One pass covers both the feed and the page suggestions, whichever scroll started it, using the
// positions remembered by the scroll handlers.
void TPageTimers::ReleaseImages() {
  // Marked busy before the timer goes off, so ReleaseIdle is false without a gap between waiting
  // and running.
  ReleaseImagesTimer.Tag = kReleaseBusy;
  ReleaseImagesTimer.SetEnabled(false);
  Swallowed([this] {
    Ui::AccountSocialForm& ui = form_.Form();
    TZRSession& session = form_.Session();
    const TReleaseView feed{ui.ScrollBoxForm->widget(),
                            double(ui.ScrollBoxForm->viewport()->height()), ViewportPositionYOld};
    // The smaller of the two bounds the loop: with NBActivitiesOld at 20 and 12 rows held, 12 are
    // visited.
    const int count =
        std::min<int>(session.NBActivitiesOld, int(session.DataRepeaterActivities.size()));
    // Empty slots are skipped, and each row has its own Swallowed, so a row that fails does not
    // keep the rest from being released.
    for (int i = 0; i < count; ++i)
      if (IActivityItem* item = session.DataRepeaterActivities[std::size_t(i)].get())
        Swallowed([&] { ReleaseRow(item->Releasable(), feed, false); });
    const auto& suggestions = PageNeighbours().Suggestions;
    // This leaves only the lambda, so the Tag is still reset below.
    if (!suggestions || !psBox_) return;
    const TReleaseView pages{psBox_->widget(), double(psBox_->viewport()->height()),
                             ViewportPositionYOldPS};
    for (const TReleasable& row : suggestions->PageSuggestionRows())
      Swallowed([&] { ReleaseRow(row, pages, true); });
  });
  // Without this reset ReleaseIdle would stay false and no scroll could start another pass.
  ReleaseImagesTimer.Tag = 0;
}

}  // namespace zr::social::page
