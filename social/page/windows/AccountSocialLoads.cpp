// The loader frame: a guarded start on the main thread, the exchange in a
// pool task with its own request object, the result applied to the session
// active when the load started and reported to the dispatcher.
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

TLoadArgs TAccountSocialForm::LoadArgs() const {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  TLoadArgs args;
  args.PageAccountID = AccountID;
  args.PageUserID = UserID;
  args.INGroupID = INGroupID;
  args.AccountID = id.AccountID;
  args.UserID = id.UserID;
  args.UserIDRoot = id.UserIDRoot;
  args.AccountType = id.AccountType;
  return args;
}

QWidget* TAccountSocialForm::GuardOf(TLoader loader) const {
  switch (loader) {
    case TLoader::Subscriptions:
      return ui_->ImageLoadSubscriptions;
    case TLoader::Subscribers:
      return ui_->ImageLoadSubscribers;
    default:
      return nullptr;
  }
}

namespace {

// The loads of the side panels, each showing the page it was asked for.
constexpr TLoader kPanelLoaders[] = {
    TLoader::Relations,   TLoader::Photos,   TLoader::Videos, TLoader::Subscriptions,
    TLoader::Subscribers, TLoader::Products, TLoader::Groups};

bool PanelLoader(TLoader loader) {
  return std::find(std::begin(kPanelLoaders), std::end(kPanelLoaders), loader) !=
         std::end(kPanelLoaders);
}

// The rows of the loader's panel that session `s` built; none are left.
void FreePanelRows(TZRSession& s, TLoader loader) {
  switch (loader) {
    case TLoader::Relations:
      FreeRows(s.DataRepeaterRelations, s.ContactsCount, true);
      s.ContactsCount = 0;
      break;
    case TLoader::Photos:
      FreeRows(s.DataRepeaterPhotos, s.PhotosCount, false);
      s.PhotosCount = 0;
      break;
    case TLoader::Videos:
      FreeRows(s.DataRepeaterVideos, s.VideosCount, false);
      s.VideosCount = 0;
      break;
    case TLoader::Subscriptions:
      FreeRows(s.DataRepeaterSubscriptions, s.SubscriptionsCount, false);
      s.SubscriptionsCount = 0;
      break;
    case TLoader::Subscribers:
      FreeRows(s.DataRepeaterSubscribers, s.SubscribersCount, false);
      s.SubscribersCount = 0;
      break;
    case TLoader::Products:
      FreeRows(s.DataRepeaterProducts, s.ProductsCount, false);
      s.ProductsCount = 0;
      break;
    case TLoader::Groups:
      for (int i = 0; i < std::min<int>(s.GroupsCount, int(s.DataRepeaterGroups.size())); ++i)
        FreeRow(s.DataRepeaterGroups[std::size_t(i)], false);
      s.DataRepeaterGroups.clear();
      s.GroupsCount = 0;
      break;
    case TLoader::GroupMembers:
      FreeRows(s.DataRepeaterGroupMembers, s.GroupsCountMembers, false);
      s.GroupsCountMembers = 0;
      break;
    default:
      break;
  }
}

}  // namespace

// The rows a panel load frees before its request: the active session's, and
// those an earlier sign-in left on the panel, since a release leaves them.
void TAccountSocialForm::FreeRowsBefore(TLoader loader) {
  TZRSession& active = Session();
  for (const std::unique_ptr<TZRSession>& earlier : sessions_)
    if (earlier && earlier.get() != &active) FreePanelRows(*earlier, loader);
  FreePanelRows(active, loader);
}

// A panel shows nothing of another page, not even until its own load
// answers on its timer: its tiles go at once and its total reads none.
void TAccountSocialForm::FollowPageInPanels() {
  if (AccountID == panelsAccountID_) return;
  panelsAccountID_ = AccountID;
  for (TLoader loader : kPanelLoaders) FreeRowsBefore(loader);
  panels_->ShowNoTiles();
}

void TAccountSocialForm::StartLoad(TLoader loader, QWidget* guard, bool showGuard) {
  StartLoad(loader, LoadArgs(), guard, showGuard);
}

void TAccountSocialForm::StartLoad(TLoader loader, const TLoadArgs& args, QWidget* guard,
                                   bool showGuard) {
  Swallowed([&] {
    if (guard && !Busy(guard, showGuard).TryBegin()) return;
    FreeRowsBefore(loader);
    const int session = core::Login().ZRSessionActive;
    const int pageIndex = history_.SocialPageIndex;
    // Set by the answer; the restore step alone means none came.
    auto answered = std::make_shared<bool>(false);
    core::StartRequestTask(
        this,
        [loader, args](core::TServerObject& server) { return RunLoader(server, loader, args); },
        [loader, args, session, pageIndex, answered](TAccountSocialForm& form, TLoadResult result) {
          *answered = true;
          form.LoadDone(loader, args, session, pageIndex, std::move(result));
        },
        [loader, session, answered](TAccountSocialForm& form) {
          QPointer<TAccountSocialForm> self(&form);
          QTimer::singleShot(0, &form, [self, loader, session, answered] {
            if (self && !*answered) self->LoadAbandoned(loader, session);
          });
        });
  });
}

void TAccountSocialForm::LoadDone(TLoader loader, const TLoadArgs& args, int session, int pageIndex,
                                  TLoadResult result) {
  Swallowed([&] {
    const TLoaderRow& row = LoaderRow(loader);
    const bool pageLeft = PanelLoader(loader) && args.PageAccountID != AccountID;
    if (session != core::Login().ZRSessionActive || pageLeft) {
      // A released session's result, or a panel's of a page no longer shown,
      // is dropped; the guard is the window's.
      if (QWidget* guard = GuardOf(loader)) Busy(guard).EndAll();
      return;
    }
    TPageMessage report;
    if (loader == TLoader::PageInfos) {
      report = PageInfosReport(pageIndex, result);
    } else {
      report = ReportOf(row, result, true);
      ApplyLoadResult(Session(), row, std::move(result));
    }
    dispatcher_.Dispatch(report);
    // The tiles exist once the report displayed them; widgets stay on this thread.
    if (loader == TLoader::Videos && report.VarInt2 == kResultSuccess) GetVideosPreviews(Session());
  });
}

void TAccountSocialForm::LoadAbandoned(TLoader loader, int session) {
  Swallowed([&] {
    if (session != core::Login().ZRSessionActive) {
      if (QWidget* guard = GuardOf(loader)) Busy(guard).EndAll();
      return;
    }
    dispatcher_.Dispatch(ReportOf(LoaderRow(loader), TLoadResult{}, false));
  });
}

// Entry i is written only while it exists; a reply missing a slot or with an
// identifier that is no number fails the load.
TPageMessage TAccountSocialForm::PageInfosReport(int pageIndex, TLoadResult& result) {
  const TLoaderRow& row = LoaderRow(TLoader::PageInfos);
  TZRSocialPageInfos* entry = history_.Entry(pageIndex);
  if (!entry || !result.Done) return ReportOf(row, result, false);
  const auto page =
      core::home::ReadPageInfosStrict(result.PageInfos, core::Login().FormatSettings.Get(), *entry);
  if (!page) return ReportOf(row, TLoadResult{}, false);
  AccountID = page->AccountID;
  UserID = page->UserID;
  TPageMessage report = ReportOf(row, result, true);
  report.VarInt2 = pageIndex;
  return report;
}

void TAccountSocialForm::ActionLoadRelations() {
  StartLoad(TLoader::Relations);
}
void TAccountSocialForm::ActionLoadPhotos() {
  StartLoad(TLoader::Photos);
}
void TAccountSocialForm::ActionLoadVideos() {
  StartLoad(TLoader::Videos);
}
void TAccountSocialForm::ActionLoadSubscriptions() {
  StartLoad(TLoader::Subscriptions, ui_->ImageLoadSubscriptions, false);
}
void TAccountSocialForm::ActionLoadSubscribers() {
  StartLoad(TLoader::Subscribers, ui_->ImageLoadSubscribers, false);
}
void TAccountSocialForm::ActionLoadProducts() {
  StartLoad(TLoader::Products);
}
void TAccountSocialForm::ActionLoadGroupsList() {
  StartLoad(TLoader::Groups);
}
void TAccountSocialForm::ActionLoadGroupMembersHeader() {
  StartLoad(TLoader::GroupMembers);
}
void TAccountSocialForm::ActionGroupMemberJoin() {
  StartLoad(TLoader::GroupMemberJoin, ui_->ImageLoadingGroupAddMember, true);
}
void TAccountSocialForm::ActionGetPageInfos() {
  StartLoad(TLoader::PageInfos);
}
void TAccountSocialForm::ActionGetAds() {
  panels_->ActionGetAds();
}
void TAccountSocialForm::ActionGetAds(const QString& AdsDownloaded) {
  TLoadArgs args = LoadArgs();
  args.AdsDownloaded = AdsDownloaded;
  StartLoad(TLoader::Ads, args, ui_->AniIndicatorLoadingAds, false);
}

void TAccountSocialForm::ActionAddGroupMember(qint64 MemberUserID, qint64 MemberAccountID) {
  TLoadArgs args = LoadArgs();
  args.MemberUserID = MemberUserID;
  args.MemberAccountID = MemberAccountID;
  StartLoad(TLoader::GroupMemberAdd, args, ui_->ImageLoadingGroupAddMember, true);
}

// The viewer's own page asks nothing and shows the composer.
void TAccountSocialForm::ActionCheckRelation() {
  Swallowed([this] {
    if (UserID == core::Login().Identity.Get().UserID) {
      ui_->PanelActivityExpression->show();
      ui_->PanelInvitation->hide();
      return;
    }
    for (QWidget* picture : commonPictures_) picture->hide();
    StartLoad(TLoader::Relationship);
  });
}

void TAccountSocialForm::ActionLoadActivitiesList() {
  Swallowed([this] {
    if (const auto& feed = PageNeighbours().Feed)
      feed->LoadActivitiesList(navigator_.HistoryPositionYear, navigator_.HistoryPositionMonth);
  });
}

}  // namespace zr::social::page
