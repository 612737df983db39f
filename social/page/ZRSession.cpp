// Creation and release of a sign-in's social page state.
#include "social/page/ZRSession.h"

#include <utility>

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

// Takes the rows out of the session before hiding and freeing the first
// `count` of them, last to first, with a message pass after each: whatever
// runs in a pass (a timer, a reply, a click) finds the session's list empty
// and never a row that is half released or gone.
void ReleaseRows(TRows& rows, int count, ISessionReleaseHost& host) {
  TRows leaving = std::exchange(rows, {});
  for (int i = std::min<int>(count, int(leaving.size())) - 1; i >= 0; --i) {
    FreeRow(leaving[std::size_t(i)], true);
    host.ProcessMessages();
  }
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
    NBAdsOld = 0;
    ReleaseRows(DataRepeaterAds, std::exchange(NBAds, 0), host);
  });
  Step("history", [&] {
    for (TRowPtr& row : std::exchange(DataRepeaterHistoryYear, {})) FreeRow(row, true);
    NBAHistoryYear = 0;
  });
  Step("left ads", [&] {
    NBAdsOldLeft = 0;
    ReleaseRows(DataRepeaterAdsLeft, std::exchange(NBAdsLeft, 0), host);
  });
  Step("chat slots", [&] {
    ReleaseRows(DataRepeaterMessengerTchat, std::exchange(ContactsTchatCount, 0), host);
    host.OnReleaseStep(TReleaseStep::ChatSlotsHidden);
  });
  Step("messenger contacts", [&] {
    ReleaseRows(DataRepeaterMessengerContacts, std::exchange(ContactsMessengerCount, 0), host);
  });
  Step("chat groups", [&] {
    ReleaseRows(DataRepeaterGroupsChat, std::exchange(GroupsCountChat, 0), host);
    host.OnReleaseStep(TReleaseStep::ChatGroupsHidden);
  });
  Step("activities", [&] {
    // The feed leaves the session whole before the first message pass.
    std::vector<std::unique_ptr<IActivityItem>> leaving = std::exchange(DataRepeaterActivities, {});
    const int built = std::min<int>(NBActivitiesOld, int(leaving.size()));
    NBActivities = NBActivitiesOld = 0;
    for (int i = built - 1; i >= 0; --i) {
      // The deferred release owns the item from here on.
      if (IActivityItem* item = leaving[std::size_t(i)].release())
        Step("activity", [item] { item->ReleaseForDestroy(); });
      host.ProcessMessages();
    }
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
      *list.loaded = 0;
      ReleaseRows(*list.rows, std::exchange(*list.built, 0), host);
    });
  for (TReleaseStep step :
       {TReleaseStep::NotificationCentreClear, TReleaseStep::NotificationRowsRelease,
        TReleaseStep::NotificationListsHide, TReleaseStep::ComposerGroupRemoved})
    Step("host", [&] { host.OnReleaseStep(step); });
}

}  // namespace zr::social::page
