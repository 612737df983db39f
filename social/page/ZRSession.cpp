// Creation and release of a sign-in's social page state.
#include "social/page/ZRSession.h"

#include "platform/log/Log.h"

namespace zr::social::page {
namespace {

void Logged(const char* what) noexcept {
  try {
    log::Write(QStringLiteral("social"), QStringLiteral("session"),
               QStringLiteral("release step failed: ") + QLatin1String(what));
  } catch (...) {
  }
}

// Hides and frees the first `count` rows, last to first, with a message pass
// after each, then empties the array.
void ReleaseRows(TRows& rows, int count, ISessionReleaseHost& host) {
  for (int i = std::min<int>(count, int(rows.size())) - 1; i >= 0; --i) {
    FreeRow(rows[std::size_t(i)], true);
    host.ProcessMessages();
  }
  rows.clear();
}

template <class F>
void Step(const char* what, F&& action) noexcept {
  try {
    action();
  } catch (...) {
    Logged(what);
  }
}

}  // namespace

void GetVideosPreviews(TZRSession& session) {
  const int built = std::min<int>(session.VideosCount, int(kPanelTiles));
  for (int i = 0; i < built; ++i)
    Step("video preview", [&] {
      if (auto* tile =
              dynamic_cast<IVideoPreviewRow*>(session.DataRepeaterVideos[std::size_t(i)].get()))
        tile->Preview();
    });
}

void FreeRow(TRowPtr& row, bool hide) noexcept {
  if (!row) return;
  try {
    if (hide) row->Hide();
  } catch (...) {
    Logged("row");
  }
  try {
    row.reset();
  } catch (...) {
    Logged("row");
  }
}

TZRSession::TZRSession() = default;

void TZRSession::Release(ISessionReleaseHost& host) {
  released_ = true;
  Step("ads", [&] {
    ReleaseRows(DataRepeaterAds, NBAds, host);
    NBAds = NBAdsOld = 0;
  });
  Step("history", [&] {
    for (TRowPtr& row : DataRepeaterHistoryYear) FreeRow(row, true);
    DataRepeaterHistoryYear.clear();
    NBAHistoryYear = 0;
  });
  Step("left ads", [&] {
    ReleaseRows(DataRepeaterAdsLeft, NBAdsLeft, host);
    NBAdsLeft = NBAdsOldLeft = 0;
  });
  Step("chat slots", [&] {
    ReleaseRows(DataRepeaterMessengerTchat, ContactsTchatCount, host);
    host.OnReleaseStep(TReleaseStep::ChatSlotsHidden);
    ContactsTchatCount = 0;
  });
  Step("messenger contacts", [&] {
    ReleaseRows(DataRepeaterMessengerContacts, ContactsMessengerCount, host);
    ContactsMessengerCount = 0;
  });
  Step("chat groups", [&] {
    ReleaseRows(DataRepeaterGroupsChat, GroupsCountChat, host);
    GroupsCountChat = 0;
    host.OnReleaseStep(TReleaseStep::ChatGroupsHidden);
  });
  Step("activities", [&] {
    const int built = std::min<int>(NBActivitiesOld, int(DataRepeaterActivities.size()));
    for (int i = built - 1; i >= 0; --i) {
      // The deferred release owns the item from here on.
      if (IActivityItem* item = DataRepeaterActivities[std::size_t(i)].release())
        Step("activity", [item] { item->ReleaseForDestroy(); });
      host.ProcessMessages();
    }
    DataRepeaterActivities.clear();
    NBActivities = NBActivitiesOld = 0;
  });
  Step("history reset", [&] {
    host.OnReleaseStep(TReleaseStep::PageHistoryReset);
    host.ProcessMessages();
  });
  const struct {
    TReleaseStep top;
    TRows* rows;
    int* built;
    int* loaded;
  } lists[] = {
      {TReleaseStep::RelationSuggestionsTop, &DataRepeaterContactsOKSuggestion, &NBRSOld, &NBRS},
      {TReleaseStep::GroupSuggestionsTop, &DataRepeaterGS, &NBGSOld, &NBGS},
      {TReleaseStep::PageSuggestionsTop, &DataRepeaterPS, &NBPSOld, &NBPS},
      {TReleaseStep::ChatGroupsTop, nullptr, nullptr, nullptr},
      {TReleaseStep::LinksTop, &DataRepeaterLink, &NBLinkOld, &NBLink},
  };
  for (const auto& list : lists)
    Step("suggestions", [&] {
      host.OnReleaseStep(list.top);
      if (!list.rows) return;
      ReleaseRows(*list.rows, *list.built, host);
      *list.built = *list.loaded = 0;
    });
  for (TReleaseStep step :
       {TReleaseStep::NotificationCentreClear, TReleaseStep::NotificationRowsRelease,
        TReleaseStep::NotificationListsHide, TReleaseStep::ComposerGroupRemoved})
    Step("host", [&] { host.OnReleaseStep(step); });
  // The panels' tiles would otherwise stay on the page: the next session's
  // counters no longer name them.
  Step("tiles", [&] {
    for (auto* tiles :
         {&DataRepeaterRelations, &DataRepeaterPhotos, &DataRepeaterVideos,
          &DataRepeaterSubscriptions, &DataRepeaterSubscribers, &DataRepeaterProducts})
      FreeRows(*tiles, int(kPanelTiles), true);
    FreeRows(DataRepeaterGroupMembers, int(kGroupMemberPictures), true);
    for (TRowPtr& row : DataRepeaterGroups) FreeRow(row, true);
    DataRepeaterGroups.clear();
    ContactsCount = PhotosCount = VideosCount = SubscriptionsCount = SubscribersCount = 0;
    ProductsCount = GroupsCount = GroupsCountMembers = NBGroupsMembersDisplayed = 0;
  });
}

}  // namespace zr::social::page
