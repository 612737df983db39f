// The session store: its column lists, and a release that hides and frees
// every row, zeroes the counters and tells the window its steps in order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "social/page/PageHistory.h"
#include "social/page/ZRSession.h"

namespace zr::social::page {
namespace {

// One list shared by all rows of a test, so that the order of events across different stores can
// be compared.
struct TRowLog {
  std::vector<QString> events;
};

class TLoggedRow final : public IPageRow {
 public:
  TLoggedRow(TRowLog& log, QString name) : log_(log), name_(std::move(name)) {}
  // The destructor writes to the log too, so the log must outlive every row that refers to it.
  ~TLoggedRow() override { log_.events.push_back(name_ + QStringLiteral(" freed")); }
  void Hide() override { log_.events.push_back(name_ + QStringLiteral(" hidden")); }

 private:
  TRowLog& log_;
  QString name_;
};

class TLoggedItem final : public IActivityItem {
 public:
  TLoggedItem(TRowLog& log, QString name) : log_(log), name_(std::move(name)) {}
  void ReleaseForDestroy() override {
    // The event is logged first because log_ and name_ are gone once the item has deleted itself.
    log_.events.push_back(name_ + QStringLiteral(" deferred"));
    // The item ends its own life here, so the store must give up its pointer and neither use nor
    // delete the item afterwards.
    delete this;
  }
  QObject* Component() override { return nullptr; }

 private:
  TRowLog& log_;
  QString name_;
};

class TRecordingHost final : public ISessionReleaseHost {
 public:
  void ProcessMessages() override { ++passes; }
  void OnReleaseStep(TReleaseStep step) override { steps.push_back(step); }
  int passes = 0;
  std::vector<TReleaseStep> steps;
};

// Readers index these stores by reply column, so each must have its full width before any reply
// arrives. Each pair is the actual width and the expected one.
TEST(SessionStore, ColumnStoresHaveTheirListCounts) {
  TZRSession s;
  const std::vector<std::pair<std::size_t, std::size_t>> sizes = {
      {s.FieldsActivities.size(), 61},
      {s.FieldsActivitiesNew.size(), 61},
      {s.FieldsAds.size(), 21},
      {s.FieldsAdsLeft.size(), 21},
      {s.FieldsContacts.size(), 21},
      {s.FieldsMessengerContacts.size(), 21},
      {s.FieldsPhotos.size(), 12},
      {s.FieldsVideos.size(), 12},
      {s.FieldsSubscriptions.size(), 27},
      {s.FieldsSubscribers.size(), 27},
      {s.FieldsProducts.size(), 31},
      {s.FieldsGroups.size(), 26},
      {s.FieldsGroupsChat.size(), 26},
      {s.FieldsGS.size(), 13},
      {s.FieldsPS.size(), 13},
      {s.FieldsLink.size(), 13},
      {s.FieldsGroupMembers.size(), 33},
      {s.FieldsContactsSuggestion.size(), 21},
      {s.FieldsInvite.size(), 13}};
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_EQ(sizes[i].first, sizes[i].second) << "store " << i;
  // Before anything is loaded, -1 stands for no year, since 0 is a valid entry.
  EXPECT_EQ(s.NBAHistoryYear, -1);
  EXPECT_EQ(s.NBHistoryYearOld, -1);
}

TEST(SessionStore, ReleaseHidesThenFreesRowsLastFirstAndZeroesCounters) {
  // Declared before the session and so destroyed after it. This matters for photo0, which survives
  // the release and logs "photo0 freed" only when the session itself goes.
  TRowLog log;
  TZRSession s;
  s.DataRepeaterAds.push_back(std::make_unique<TLoggedRow>(log, "ad0"));
  s.DataRepeaterAds.push_back(std::make_unique<TLoggedRow>(log, "ad1"));
  s.NBAds = s.NBAdsOld = 2;
  s.DataRepeaterActivities.push_back(std::make_unique<TLoggedItem>(log, "item0"));
  s.DataRepeaterActivities.push_back(std::make_unique<TLoggedItem>(log, "item1"));
  // The count is set above the two items that exist, so the release must not index the store by
  // it.
  s.NBActivities = 5;
  s.NBActivitiesOld = 2;
  s.DataRepeaterPhotos[0] = std::make_unique<TLoggedRow>(log, "photo0");
  s.PhotosCount = 1;
  s.NBRS = s.NBRSOld = 0;
  s.NBAHistoryYear = 12;
  s.ContactsTchatCount = 3;  // more than the rows: only the rows that exist
  TRecordingHost host;

  s.Release(host);

  // Each row is hidden and freed before the next one is touched, starting from the last. Activity
  // items get the single deferred call instead, and photo0 is absent because its panel is left
  // alone.
  const std::vector<QString> expected = {"ad1 hidden", "ad1 freed",      "ad0 hidden",
                                         "ad0 freed",  "item1 deferred", "item0 deferred"};
  EXPECT_EQ(log.events, expected);
  // The year index goes from 12 to 0 and not back to the -1 of a new session.
  for (int counter : {s.NBAds, s.NBAdsOld, s.NBActivities, s.NBActivitiesOld, s.ContactsTchatCount,
                      s.NBAHistoryYear})
    EXPECT_EQ(counter, 0);
  EXPECT_TRUE(s.DataRepeaterActivities.empty());
  // A panel's tiles stay shown beside its total: its next load replaces them.
  EXPECT_TRUE(s.DataRepeaterPhotos[0]);
  EXPECT_EQ(s.PhotosCount, 1);
  EXPECT_TRUE(s.Released());
}

TEST(SessionStore, ReleaseTellsTheWindowItsStepsInOrder) {
  TZRSession s;
  TRecordingHost host;
  s.Release(host);
  using R = TReleaseStep;
  // The session is empty, yet the window still hears all twelve steps: they do not depend on there
  // being rows to free.
  const std::vector<R> expected = {R::ChatSlotsHidden,         R::ChatGroupsHidden,
                                   R::PageHistoryReset,        R::RelationSuggestionsTop,
                                   R::GroupSuggestionsTop,     R::PageSuggestionsTop,
                                   R::ChatGroupsTop,           R::LinksTop,
                                   R::NotificationCentreClear, R::NotificationRowsRelease,
                                   R::NotificationListsHide,   R::ComposerGroupRemoved};
  EXPECT_EQ(host.steps, expected);
}

TEST(SessionStore, AFailingRowIsSkippedAndTheReleaseGoesOn) {
  class TThrowingRow final : public IPageRow {
   public:
    void Hide() override { throw std::runtime_error("gone"); }
  };
  TRowLog log;
  TZRSession s;
  s.DataRepeaterLink.push_back(std::make_unique<TLoggedRow>(log, "link0"));
  // Added last, so the release meets it first. Only if the exception is caught for each row can
  // link0 still be hidden and freed.
  s.DataRepeaterLink.push_back(std::make_unique<TThrowingRow>());
  s.NBLink = s.NBLinkOld = 2;
  TRecordingHost host;
  s.Release(host);
  EXPECT_EQ(log.events, (std::vector<QString>{"link0 hidden", "link0 freed"}));
  // The counter is zeroed even though one of its rows failed.
  EXPECT_EQ(s.NBLinkOld, 0);
  EXPECT_EQ(host.steps.back(), TReleaseStep::ComposerGroupRemoved);
}

// A tile with a second interface beside the row one. The preview pass looks for that interface, so
// a plain row in the same store is passed over.
class TVideoTile final : public IPageRow, public IVideoPreviewRow {
 public:
  TVideoTile(TRowLog& log, QString name, bool fails = false)
      : log_(log), name_(std::move(name)), fails_(fails) {}
  void Hide() override {}
  void Preview() override {
    // Throws before logging, so a failing tile leaves no event and is seen only by the others
    // still getting their turn.
    if (fails_) throw std::runtime_error("no file");
    log_.events.push_back(name_ + QStringLiteral(" preview"));
  }

 private:
  TRowLog& log_;
  QString name_;
  bool fails_;
};

TEST(SessionStore, VideoPreviewsReachTheBuiltTilesOnly) {
  TRowLog log;
  TZRSession session;
  session.DataRepeaterVideos[0] = std::make_unique<TVideoTile>(log, "v0", true);
  session.DataRepeaterVideos[1] = std::make_unique<TVideoTile>(log, "v1");
  session.DataRepeaterVideos[2] = std::make_unique<TLoggedRow>(log, "other");
  // Slot 3 stays empty and slot 4 lies just past the count of 4, so the first pass covers a
  // failing tile, a good one, a plain row and a null slot.
  session.DataRepeaterVideos[4] = std::make_unique<TVideoTile>(log, "past the count");
  session.VideosCount = 4;
  GetVideosPreviews(session);
  EXPECT_EQ(log.events, std::vector<QString>{"v1 preview"});
  // With the count out of the way, slot 4 is reached as well, and the size of the array ends the
  // loop.
  session.VideosCount = 100;  // never past the fixed array
  log.events.clear();
  GetVideosPreviews(session);
  EXPECT_EQ(log.events, (std::vector<QString>{"v1 preview", "past the count preview"}));
}

TEST(PageHistory, AccountsAreFoundAmongTheKnownEntriesOnly) {
  // A new history has no current entry, so the index is -1 until the first Append, which also
  // makes the new entry current.
  TPageHistory history;
  EXPECT_EQ(history.SocialPageIndex, -1);
  EXPECT_EQ(history.Find(5005), -1);
  history.Append();
  history.SocialPageInfos[0].ZRUserHeader.AccountID = 5005;
  history.Append();
  history.SocialPageInfos[1].ZRUserHeader.AccountID = 5010;
  EXPECT_EQ(history.SocialPageIndex, 1);
  EXPECT_EQ(history.Find(5010), 1);

  // A reset keeps one blank entry and makes it current, while the number of known pages drops to
  // 0. Find therefore no longer sees account 5005.
  history.Reset();
  EXPECT_EQ(history.SocialPageInfos.size(), 1u);
  EXPECT_EQ(history.SocialPageInfos[0].ZRUserHeader.AccountID, 0);
  EXPECT_EQ(history.NBSocialPage, 0);
  EXPECT_EQ(history.SocialPageIndex, 0);
  EXPECT_EQ(history.Find(5005), -1);
  // The next Append takes over the blank entry at index 0 instead of adding a second one, so index
  // 1 does not exist and Entry gives null for it.
  EXPECT_EQ(history.Append(), 0);
  EXPECT_EQ(history.Entry(1), nullptr);
}

}  // namespace
}  // namespace zr::social::page
