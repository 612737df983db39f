// The social page's own timers on the page's clock, the scroll handlers
// that start loads or timers, and the picture release pass.
#pragma once

#include <QString>

#include "social/page/PageClock.h"
#include "social/page/PageScrollRules.h"

class QAbstractScrollArea;
class QScrollArea;
class QTabWidget;

namespace zr::social::page {

class TAccountSocialForm;

// The four side lists that load their next page on scroll.
enum class TSideList { GroupSuggestions, PageSuggestions, RelationSuggestions, SocialCircle };

class TPageTimers final {
 public:
  TPageTimers(TAccountSocialForm& form, TPageClock& clock);

  // FormShow: the periodic checks start once for the program's life.
  void StartPeriodic();

  // ScrollBoxFormPainting.
  void FeedScrolled(int position);
  // The side lists' paint handlers.
  void SideListScrolled(TSideList list, QAbstractScrollArea* box);
  // TimerReleaseImages' pass.
  void ReleaseImages();

  // The ad tabs: TabControlZRGeneralAdsChange.
  void SetAdTabs(QTabWidget* tabs);
  void AdTabChanged(int tab);

  TPageTimer LoadActivity;
  TPageTimer Others;
  TPageTimer MultiAds;
  TPageTimer HideAdsLeft;
  TPageTimer HideAdsRight;
  TPageTimer ReleaseImagesTimer;
  TPageTimer ActivityAlert;
  TPageTimer MsgAlert;
  TPageTimer AlertsNotifR0;
  TPageTimer OpenPhone;
  // A linked-account row's click; the links panel runs the switch.
  TPageTimer LinkSwitch;
  // A page opening's one-shot side loads.
  TPageTimer PhotosLoad;
  TPageTimer VideosLoad;
  TPageTimer GroupsLoad;
  TPageTimer SubscribersLoad;

  double ViewportPositionYOld = 0;
  double ViewportPositionYOldSocialCircle = 0;
  double ViewportPositionYOldPS = 0;
  double ViewportPositionYOldGS = 0;
  double ViewportPositionYOldRS = 0;
  // CheckBox1: keeps the feed scroll from starting the release.
  bool KeepPictures = false;

 private:
  void LoadActivityTimer();
  void OthersTimer();
  void MultiAdsTimer();
  bool ReleaseIdle() const;

  TAccountSocialForm& form_;
  QTabWidget* adTabs_ = nullptr;
  QScrollArea* psBox_ = nullptr;
  bool periodicStarted_ = false;
};

}  // namespace zr::social::page
