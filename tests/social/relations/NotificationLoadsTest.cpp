// The notification loads' slots and cache levels, the readers of their
// replies, the badge rules and the count throttle, without windows.
#include <gtest/gtest.h>

#include "social/relations/notifications/BadgeRules.h"
#include "social/relations/notifications/CountGate.h"
#include "social/relations/notifications/NotificationRequests.h"

namespace zr::social::relations {
namespace {

using L = TNotificationLoad;

// The inputs shared by the load tests: one signed-in user with no rows, no earlier counts and no
// chosen flow. Each test adds what its loads depend on.
TLoadInputs Viewer() {
  TLoadInputs in;
  in.UserIDRoot = 2001;
  in.UserID = 2001;
  in.AccountID = 1001;
  in.AccountType = 1;
  return in;
}

// Fills a list with empty texts up to count, so the cases need to spell out just the leading
// slots. A list that is already longer is returned as it is, not cut.
QStringList Padded(QStringList head, int count) {
  while (head.size() < count) head << QString();
  return head;
}

// One number serves as all three identifiers, so a load that picks the newest row sends the same
// value whichever of them it uses.
TNotificationRow Row(TFlow flow, int relevance, qint64 id, bool inUse = true) {
  TNotificationRow row;
  row.Flow = flow;
  row.Relevance = relevance;
  row.IDDateTime = id;
  row.NEng = id;
  row.UserID = id;
  row.InUse = inUse;
  return row;
}

TEST(NotificationLoads, EachLoadSendsItsSlotsAndCacheLevel) {
  TLoadInputs in = Viewer();
  in.Flow = TFlow::Sponsors;
  // Two high-relevance sponsor rows (one released), a circle row, a
  // notification-flow row: only the shown flow's rows in use count.
  in.Notifs = {Row(TFlow::Sponsors, 2, 700), Row(TFlow::Sponsors, 3, 900, false),
               Row(TFlow::Notifications, 0, 500), Row(TFlow::Notifications, 2, 800)};
  // The load for new contacts sends 43, the higher of these two, so that the reply can start after
  // the rows already shown.
  in.Contacts = {Row(TFlow::Invitations, 0, 41), Row(TFlow::Invitations, 0, 43)};
  in.Sales = {Row(TFlow::Sales, 0, 12)};
  in.Chats = {Row(TFlow::Chats, 0, 2104), Row(TFlow::Chats, 0, 2105)};
  in.ContactsCountPendingOld = 2;
  in.MessengerCountOld = 2;
  // The chat count load sends these contact identifiers, whereas the chat list load sends the user
  // identifiers of the chat rows above, 2104 and 2105, with their number.
  in.MessengerContactIDs = {"2101", "2102"};
  struct Case {
    L load;
    QStringList slotList;
    int cache;
  };
  // The new sponsor load sends 700, because 900 is released and 800 belongs to another flow. The
  // relevance 0 load sends 500 although that row's flow is Notifications: circle rows count under
  // whichever flow is shown. First pages of notifications and contacts may come from the cache, at
  // level 1; counts, loads of newer rows, sales and chats use level 0.
  const Case cases[] = {
      {L::SocialNotificationsCount,
       Padded({"2001", "2001", "1", "", "", "1001", "1", "1", "0"}, 12), 0},
      {L::ContactsPendingCount, Padded({"2001", "0", "0", "", "", "1"}, 15), 0},
      {L::SalesAlertsCount, {"1001", "0", "1"}, 0},
      {L::ChatsAlertsCount, Padded({"2001", "1", "", "", "", "2101,2102"}, 12), 0},
      {L::SocialNotifications, Padded({"2001", "1", "", "1", "1"}, 12), 1},
      {L::SocialNotificationsRelevance0, Padded({"2001", "1", "", "0", "1"}, 12), 1},
      {L::SocialNotificationsNew, Padded({"2001", "0", "700", "1", "1"}, 12), 0},
      {L::SocialNotificationsNewRelevance0, Padded({"2001", "0", "500", "0", "1"}, 12), 0},
      {L::ContactsPending, Padded({"2001", "0", "0", "", "2", "", "0", "2"}, 15), 1},
      {L::ContactsPendingNew, Padded({"2001", "0", "0", "", "0", "", "43", "2"}, 15), 0},
      {L::SalesAlertsList, Padded({"1001", "0"}, 7), 0},
      {L::SalesAlertsListNew, Padded({"1001", "0", "12"}, 7), 0},
      {L::ChatsLists, Padded({"2001", "2", "2104,2105"}, 7), 0},
  };
  for (const Case& c : cases) {
    const TLoadRow& row = LoadRow(c.load);
    // The slots are built first and then handed to LoadCacheLevel, which looks at their values as
    // well as at the load's own row.
    const QStringList slotList = LoadSlots(row, in);
    EXPECT_EQ(slotList, c.slotList) << row.Command << " load " << int(c.load);
    EXPECT_EQ(LoadCacheLevel(row, slotList), c.cache) << row.Command << " load " << int(c.load);
  }
}

TEST(NotificationLoads, TheFirstNotificationPageOfAnEmptyCentreIsNotCached) {
  TLoadInputs in = Viewer();
  in.Flow = TFlow::Notifications;
  const QStringList slotList = LoadSlots(LoadRow(L::SocialNotifications), in);
  EXPECT_EQ(slotList, Padded({"2001", "0", "", "1", "0"}, 12));
  // The same load has cache level 1 in the table above. The load's row has not changed, so it is
  // the slots, now "0" in 1 and 4, that bring it down to 0. An empty page kept in the cache could
  // hide the first notifications to arrive.
  EXPECT_EQ(LoadCacheLevel(LoadRow(L::SocialNotifications), slotList), 0);
}

TEST(NotificationReplies, CountsCountOnlyWhenOkAndNumbers) {
  // Slot 0 is the status and the numbers follow. NewRecharges in slot 7 and the user's message in
  // slot 9 are kept as text.
  const auto counts =
      ReadLoadReply(L::SocialNotificationsCount,
                    core::Reply({"OK", "12", "2", "3", "0", "0", "0", "5", "", "hi"}));
  ASSERT_TRUE(counts.Done);
  EXPECT_EQ(counts.Social->SocialCountNotifAll, 12);
  EXPECT_EQ(counts.Social->SocialCountNotif0, 2);
  EXPECT_EQ(counts.Social->SocialMaxNotifAll, 3);
  EXPECT_EQ(counts.Social->NewRecharges, "5");
  EXPECT_EQ(counts.Social->UsersMessage, "hi");

  // Three ways to be refused: a status other than "OK", a number that cannot be read, and a reply
  // that ends before the numbers do.
  const std::vector<QStringList> refused = {
      {"KO", "12", "2", "3", "0", "0", "0"},
      {"OK", "12", "x", "3", "0", "0", "0"},
      {"OK", "12", "2"},
  };
  for (const QStringList& reply : refused)
    EXPECT_FALSE(ReadLoadReply(L::SocialNotificationsCount, core::Reply(reply)).Done)
        << reply.join('|').toStdString();
  // An empty status is not taken for "OK", even with a readable count behind it, and in the next
  // check an empty count is not taken for 0. Either would otherwise wipe a badge that is still
  // right.
  EXPECT_FALSE(ReadLoadReply(L::ContactsPendingCount, core::Reply({"", "4"})).Done);
  EXPECT_FALSE(ReadLoadReply(L::SalesAlertsCount, core::Reply({"OK", ""})).Done);
  const auto chats = ReadLoadReply(L::ChatsAlertsCount, core::Reply({"OK", "3"}));
  ASSERT_TRUE(chats.Done);
  // The result has a separate member per kind of reply: Count for a plain counter, Social for the
  // notification counts and List for the rows. Only the one that fits the load should be read.
  EXPECT_EQ(chats.Count->Count, 3);
}

TEST(NotificationReplies, ListsKeepTheirColumnsAndNoMoreRowsThanTheyHold) {
  // The reply claims five rows, but its filled columns hold two cells each.
  QStringList reply = Padded({"5", "", "88001`88002`", "2102`2103`"}, 40);
  const auto list = ReadLoadReply(L::SocialNotifications, core::Reply(reply));
  ASSERT_TRUE(list.Done);
  EXPECT_EQ(list.List->Rows, 2);
  // Columns are asked for by their slot number in the reply, not by their position among the
  // columns.
  EXPECT_EQ(list.List->Column(3), QStringList({"2102", "2103"}));
  EXPECT_TRUE(list.List->Column(1).isEmpty());
  // Slot 39 came empty and is filled up to one empty cell per row, so a row reader can index it
  // like the others. Slot 1 is no column of this list and stays empty.
  EXPECT_EQ(list.List->Column(39), QStringList({"", ""}));

  // A negative count or one that is no number fails the load, while "0" below is a proper answer:
  // a list with no rows.
  EXPECT_FALSE(ReadLoadReply(L::ChatsLists, core::Reply({"-1"})).Done);
  EXPECT_FALSE(ReadLoadReply(L::ContactsPending, core::Reply({"many"})).Done);
  const auto empty = ReadLoadReply(L::SalesAlertsList, core::Reply({"0"}));
  ASSERT_TRUE(empty.Done);
  EXPECT_EQ(empty.List->Rows, 0);
}

TEST(BadgeRules, SocialBadgeShowsTheCountBeyondRelevanceZero) {
  struct Case {
    int all, relevance0, threshold;
    TBadge shown;
    QString text;
    bool visible, sound;
  };
  // The shown text is all minus relevance 0, so 12 and 2 give "10". A sound needs a threshold of
  // at least 2 and a count above the one already shown: from "10" to 12 sounds, from "10" to 9
  // does not.
  const Case cases[] = {
      {12, 2, 3, {"0", false}, "10", true, true},
      {12, 2, 3, {"10", true}, "10", true, false},  // the same reply again
      {12, 2, 1, {"0", false}, "10", true, false},  // threshold below 2
      {14, 2, 2, {"10", true}, "12", true, true},   // a rise
      {11, 2, 2, {"10", true}, "9", true, false},   // a fall is quiet
      {4, 4, 3, {"10", true}, "0", false, false},   // nothing left resets the text
  };
  for (const Case& c : cases) {
    const TBadgeOutcome outcome = SocialBadgeRule(c.all, c.relevance0, c.threshold, c.shown);
    EXPECT_EQ(outcome.Badge.Text, c.text) << c.all << "/" << c.relevance0;
    EXPECT_EQ(outcome.Badge.Visible, c.visible) << c.all << "/" << c.relevance0;
    EXPECT_EQ(outcome.Sound, c.sound) << c.all << "/" << c.relevance0;
  }
}

TEST(BadgeRules, CountBadgesSoundOnEveryChangeAndKeepTheirTextWhenHidden) {
  TBadge shown;
  std::vector<bool> sounds;
  for (int count : {4, 4, 5, 0}) {
    // The outcome of one call is the shown badge of the next, since the rule keeps no state of its
    // own and compares with what it is given.
    const TBadgeOutcome outcome = CountBadgeRule(count, shown);
    sounds.push_back(outcome.Sound);
    shown = outcome.Badge;
  }
  // The first 4 sounds because nothing was shown, the second 4 is no change, 5 sounds, and 0 hides
  // the badge silently. The text stays "5" because a hidden badge is not rewritten.
  EXPECT_EQ(sounds, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(shown.Visible);
  EXPECT_EQ(shown.Text, "5");
}

// Visibility decides whether there is a sum at all, not which counters go into it. In the third
// check the unreadable "x" belongs to a hidden counter and still leaves the sum without a value.
// No counters at all give 0.
TEST(BadgeRules, IconSumsTheCountersWhileAnyShows) {
  EXPECT_EQ(IconBadgeSum({{"3", true}, {"0", false}}), 3);
  EXPECT_EQ(IconBadgeSum({{"3", false}, {"4", false}}), 0);  // none shows
  EXPECT_EQ(IconBadgeSum({{"3", true}, {"x", false}}), std::nullopt);
  EXPECT_EQ(IconBadgeSum({}), 0);
}

// The time is passed in, so the test needs no waiting.
TEST(CountGate, OneLoadRunsAndAtMostOneStartsPerInterval) {
  TCountGate gate;
  EXPECT_TRUE(gate.TryStart(0));
  EXPECT_FALSE(gate.TryStart(20000));  // still running
  gate.Finish();
  // Finish ends the running load but not the waiting time, which is measured from the start at 0:
  // one millisecond short is refused and exactly the interval is accepted.
  EXPECT_FALSE(gate.TryStart(kCountIntervalMs - 1));
  EXPECT_TRUE(gate.TryStart(kCountIntervalMs));
  gate.Reset();
  // The load started just before was never finished and is one millisecond old. Reset must
  // therefore clear both the running mark and the start time.
  EXPECT_TRUE(gate.TryStart(kCountIntervalMs + 1));
}

}  // namespace
}  // namespace zr::social::relations
