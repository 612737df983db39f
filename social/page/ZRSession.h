// The social page's state of one sign-in: a column store per list the page
// loads (list k holds reply column k), the rows built from them and their
// counters.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "apps/neighbours/IActivityFeed.h"
#include "core/records/ReferenceLists.h"
#include "social/page/neighbours/FeedServices.h"

namespace zr::social::page {

template <std::size_t N>
using TColumns = std::array<QStringList, N>;

// A row built from a column store. Its destructor hands its pictures to the
// deferred release, so a picture request never outlives its control.
class IPageRow {
 public:
  virtual ~IPageRow() = default;
  virtual void Hide() = 0;
};
using TRowPtr = std::unique_ptr<IPageRow>;

// A video tile's still, drawn from its file when it has one.
class IVideoPreviewRow {
 public:
  virtual ~IVideoPreviewRow() = default;
  virtual void Preview() = 0;
};
using TRows = std::vector<TRowPtr>;
template <std::size_t N>
using TRowSlots = std::array<TRowPtr, N>;

// The window's side of a release, told in order.
enum class TReleaseStep {
  ChatSlotsHidden,          // ActionLoadMessengerContacts' tag := -1
  ChatGroupsHidden,         // ActionMessengerChatsGroups' tag := 0
  PageHistoryReset,         // one empty entry, index 0
  RelationSuggestionsTop,   // VertScrollBoxRS scrolled up
  GroupSuggestionsTop,      // VertScrollBoxGS
  PageSuggestionsTop,       // VertScrollBoxPS
  ChatGroupsTop,            // VertScrollBoxMessengerChatGroups
  LinksTop,                 // VertScrollBoxLinks
  NotificationCentreClear,  // timer, badges, lists up; RoundRectLinksNotif hidden
  NotificationRowsRelease,
  NotificationListsHide,
  ComposerGroupRemoved,  // ImagePublishGroupRemoveClick
};

class ISessionReleaseHost {
 public:
  virtual ~ISessionReleaseHost() = default;
  virtual void ProcessMessages() = 0;
  virtual void OnReleaseStep(TReleaseStep step) = 0;
};

inline constexpr std::size_t kPanelTiles = 8;
inline constexpr std::size_t kGroupMemberPictures = 31;
inline constexpr std::size_t kCommonPictures = 5;

class TZRSession final {
 public:
  TZRSession();

  // Hides this session's rows and frees them, resets its counters, the
  // window's page history and the notification centre.
  void Release(ISessionReleaseHost& host);
  bool Released() const { return released_; }

  apps::neighbours::TActivityColumns FieldsActivities;
  int NBActivities = 0;
  int NBActivitiesOld = 0;
  qint64 LatestSelfActivity = 0;
  apps::neighbours::TActivityColumns FieldsActivitiesNew;
  int NBActivitiesNEw = 0;
  TRows DataRepeaterAds;
  TColumns<21> FieldsAds;
  int NBAds = 0, NBAdsOld = 0;
  QString AdsDownloaded;
  TRows DataRepeaterAdsLeft;
  TColumns<21> FieldsAdsLeft;
  int NBAdsLeft = 0, NBAdsOldLeft = 0;
  QString AdsDownloadedLeft;
  TRows DataRepeaterHistoryYear;
  int NBAHistoryYear = -1;  // an index: count - 1
  int NBHistoryYearOld = -1;
  std::vector<std::unique_ptr<IActivityItem>> DataRepeaterActivities;
  QString ListReferenceActive;
  TRowSlots<kPanelTiles> DataRepeaterRelations;
  TColumns<21> FieldsContacts;
  int ContactsCount = 0;
  TColumns<21> FieldsMessengerContacts;
  int ContactsMessengerCount = 0;
  int ContactsMessengerCountOld = 0;
  TRows DataRepeaterMessengerContacts;
  int ContactsMessengerActiveIndex = 0;
  TRows DataRepeaterMessengerTchat;
  int ContactsTchatCount = 0;
  TRowSlots<kPanelTiles> DataRepeaterPhotos;
  TColumns<12> FieldsPhotos;
  int PhotosCount = 0, PhotosTotal = 0;
  TRowSlots<kPanelTiles> DataRepeaterVideos;
  TColumns<12> FieldsVideos;
  int VideosCount = 0, VideosTotal = 0;
  TRowSlots<kPanelTiles> DataRepeaterSubscriptions;
  TColumns<27> FieldsSubscriptions;
  int SubscriptionsCount = 0, SubscriptionsTotal = 0;
  TRowSlots<kPanelTiles> DataRepeaterSubscribers;
  TColumns<27> FieldsSubscribers;
  int SubscribersCount = 0, SubscribersTotal = 0;
  TRowSlots<kPanelTiles> DataRepeaterProducts;
  TColumns<31> FieldsProducts;
  int ProductsCount = 0, ProductsTotal = 0;
  TRows DataRepeaterGroups;
  TColumns<26> FieldsGroups;
  int GroupsCount = 0, GroupsTotal = 0;
  TRows DataRepeaterGroupsChat;
  TColumns<26> FieldsGroupsChat;
  int GroupsCountChat = 0, GroupsTotalChat = 0;
  TColumns<13> FieldsGS;
  TRows DataRepeaterGS;
  int NBGS = 0, NBGSOld = 0;
  QStringList iDataBufferGS;
  TColumns<13> FieldsPS;
  TRows DataRepeaterPS;
  int NBPS = 0, NBPSOld = 0;
  QStringList iDataBufferPS;
  TColumns<13> FieldsLink;
  TRows DataRepeaterLink;
  int NBLink = 0, NBLinkOld = 0;
  TRowSlots<kGroupMemberPictures> DataRepeaterGroupMembers;
  TColumns<33> FieldsGroupMembers;
  int GroupsCountMembers = 0, GroupsTotalMembers = 0, NBGroupsMembersDisplayed = 0;
  TColumns<21> FieldsContactsSuggestion;
  int NBRS = 0, NBRSOld = 0;
  TRows DataRepeaterContactsOKSuggestion;
  TColumns<13> FieldsInvite;
  int CommonCount = 0, CommonTotal = 0;
  std::array<core::TZRUserHeader, kCommonPictures> ZRUserHeader;
  int Index = 0;

 private:
  bool released_ = false;
};

// Preview of each video tile built (VideosCount of them); a failing tile is
// skipped.
void GetVideosPreviews(TZRSession& session);

// Hides (when asked) and frees one row; a failing row is skipped.
void FreeRow(TRowPtr& row, bool hide) noexcept;

// The first `built` rows of a fixed array, never past its end.
template <std::size_t N>
void FreeRows(TRowSlots<N>& rows, int built, bool hide) {
  for (std::size_t i = 0; i < N && int(i) < built; ++i) FreeRow(rows[i], hide);
}

}  // namespace zr::social::page
