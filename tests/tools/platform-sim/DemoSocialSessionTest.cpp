// What the user does on the social side reaches every list it changes:
// relations accepted or cancelled, albums saved, comments, fans, shares and
// sponsorings; a switch to a linked page signs it in with its own lists.
#include <gtest/gtest.h>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

// Each test sends the demo platform a request that changes something social, then reads the lists,
// counters or details that should show it. Replies are positional: a slot holds either one value
// or a whole column of cells joined by backticks, which Column splits, leaving out empty cells.
// The fixture's helpers wrap the reads that several tests share, and DemoPageSwitch adds the
// sign-in as another page and a snapshot of that page's lists. All steps of a test act on the same
// `demo`, so their order matters: later expectations build on the changes made before them.
QStringList Column(const sim::FoundReply& found, int slot) {
  return found.reply.value(slot).split(u'`', Qt::SkipEmptyParts);
}

// The tests act as user 2001 of account 1001, Demo Shop, unless a request names someone else. In
// the relation lists read here, column 1 holds the relation's id, column 2 the other user and
// column 15 that user's name.
class DemoSocialSession : public ::testing::Test {
 protected:
  // Differs from Confirmed only in slot 1: "0" asks for requests still waiting, "1" for relations
  // in force. An accepted request has to move from one reply to the other.
  sim::FoundReply Pending() {
    return demo.Ask("GET_RELATIONS_CONTACTS_LIST",
                    SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}}));
  }
  sim::FoundReply Confirmed() {
    return demo.Ask("GET_RELATIONS_CONTACTS_LIST",
                    SlotsWith(15, {{0, "2001"}, {1, "1"}, {2, "0"}}));
  }
  // Every invitation, page after page as the notification centre loads them.
  QStringList InvitedUsers() {
    QStringList users;
    // The offset grows by the rows received, so the loop needs no knowledge of the page size:
    // pages of four would take six invitations through offsets 0, 4 and 6. The limit of 30 ends
    // the loop even if the offset were ignored and the same rows came back each time.
    for (int offset = 0; offset < 30;) {
      const sim::FoundReply page = demo.Ask(
          "GET_RELATIONS_CONTACTS_LIST",
          SlotsWith(
              15,
              {{0, "2001"}, {1, "0"}, {2, "0"}, {4, QString::number(offset)}, {6, "0"}, {7, "2"}}));
      const QStringList rows = Column(page, 2);
      // An empty page marks the end. Without this exit the offset would stand still and the loop
      // would not finish.
      if (rows.isEmpty()) break;
      users << rows;
      offset += int(rows.size());
    }
    return users;
  }
  // Slot 5 set to "1" asks for the count, which comes back in slot 1. It is read apart from the
  // rows so that a test can compare the two.
  QString InvitationCount() {
    return demo
        .Ask("GET_RELATIONS_CONTACTS_LIST",
             SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}, {5, "1"}}))
        .reply.value(1);
  }
  // With `comment` left at "0" the counters are those of the item itself; a comment's id there
  // asks for the counters of that comment, as the replies check does with "31".
  QStringList Counters(const QString& item, const QString& comment = "0") {
    return demo
        .Ask("GET_PROD_SOCIAL_QUICK_INFOS",
             SlotsWith(18, {{0, item}, {2, "2001"}, {3, "5"}, {13, comment}}))
        .reply;
  }
  // The reply carries the total number of comments in slot 1 and the ids of the rows from `offset`
  // on in column 9.
  sim::FoundReply Comments(const QString& item, int offset) {
    return demo.Ask("PROD_COMMENT_LIST",
                    SlotsWith(22, {{1, QString::number(offset)}, {3, item}, {9, "0"}}));
  }
  // The item goes into both slot 3 and slot 12. For a reply to a comment, the caller passes that
  // comment's id as `item` and as `parent`; for a comment on a publication, `parent` stays "0".
  void Comment(const QString& item, const QString& text, const QString& parent = "0") {
    const auto posted = demo.Ask(
        "ZR_INSERT_COMMENT",
        SlotsWith(23, {{0, text}, {3, item}, {5, "1001"}, {12, item}, {15, parent}, {21, "2001"}}));
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test records the failure and carries on. The rule that answered is printed to show
    // where the refusal came from.
    ASSERT_EQ(posted.reply.value(0), "OK") << posted.rule.toStdString();
  }

  // GoogleTest builds a new fixture object for each test, so comments, fans or relations added
  // through this member in one test are not in the `demo` of the next.
  DemoPlatform demo;
};

TEST_F(DemoSocialSession, AnAcceptedRequestIsARelationAndNoLongerAnInvitation) {
  // These three checks fix the state before the request. Without them the later ones could pass on
  // a user who had been a relation all along.
  ASSERT_TRUE(Column(Pending(), 2).contains("2104"));
  ASSERT_TRUE(InvitedUsers().contains("2104"));
  ASSERT_FALSE(Column(Confirmed(), 2).contains("2104"));
  // The count is the invitations listed: four asking, one sent, one group join.
  EXPECT_EQ(InvitationCount(), QString::number(InvitedUsers().size()));
  EXPECT_EQ(InvitationCount(), "6");

  // Slot 0 names the relation, 501, which is the request from user 2104; slots 2 and 3 name the
  // account and user accepting it.
  const auto accepted = demo.Ask("ZR_MESSENGER_USERS_FRIEND_ACCEPT",
                                 SlotsWith(7, {{0, "501"}, {1, "1"}, {2, "1001"}, {3, "2001"}}));
  // The outcome of an accept stands in slot 1, while the saves and posts in these tests report
  // theirs in slot 0.
  EXPECT_EQ(accepted.reply.value(1), "OK");

  // The new relation is expected at the top of the list, so row 0 must give both the user and, in
  // column 15, the name.
  EXPECT_EQ(Column(Confirmed(), 2).value(0), "2104");
  EXPECT_EQ(Column(Confirmed(), 15).value(0), "Fatou Diop");
  EXPECT_FALSE(Column(Pending(), 2).contains("2104"));
  EXPECT_FALSE(InvitedUsers().contains("2104"));
  // Six invitations less the accepted one. The count has to follow the change just as the rows do.
  EXPECT_EQ(InvitationCount(), "5");
  // Someone else's lists are theirs.
  EXPECT_EQ(
      demo.Ask("GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2103"}, {1, "1"}, {2, "0"}}))
          .reply.value(0),
      "6");
}

TEST_F(DemoSocialSession, ACancelledRequestLeavesAndAnUnknownOneIsRefused) {
  ASSERT_TRUE(Column(Pending(), 1).contains("503"));
  // Kept whole, so that the comparisons below notice a relation added, lost or moved, not only the
  // one concerned.
  const QStringList confirmed = Column(Confirmed(), 2);
  // The reply is not looked at; the effect is read from the lists. The request must leave the
  // pending ones without turning up among the confirmed.
  demo.Ask("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL", SlotsWith(3, {{0, "503"}}));
  EXPECT_FALSE(Column(Pending(), 1).contains("503"));
  EXPECT_EQ(Column(Confirmed(), 2), confirmed);

  // No relation has the id 999. The refusal must show in the reply and must also leave the
  // confirmed list as it was.
  const auto unknown = demo.Ask("ZR_MESSENGER_USERS_FRIEND_ACCEPT",
                                SlotsWith(7, {{0, "999"}, {1, "1"}, {2, "1001"}, {3, "2001"}}));
  EXPECT_NE(unknown.reply.value(1), "OK");
  EXPECT_EQ(Column(Confirmed(), 2), confirmed);
}

TEST_F(DemoSocialSession, ASavedAlbumIsListedWithItsAccountsAlbumsOnly) {
  // Slot 1 set to "0" asks for a new album; the rename further down puts an existing album's id
  // there instead.
  const auto title = [](const char* text) {
    return SlotsWith(5, {{0, "1001"}, {1, "0"}, {2, "1"}, {3, text}});
  };
  // A title of spaces only is refused. The exact list compared below also shows that the refusal
  // left no extra album behind.
  const auto refused = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE", title("  "));
  EXPECT_EQ(refused.reply.value(0), "NO");
  const auto saved = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE", title("Harvest"));
  ASSERT_EQ(saved.reply.value(0), "OK");
  // The save returns the new album's id, which the list must repeat and the details request must
  // accept.
  const QString album = saved.reply.value(1);

  const auto list = [this](const char* account) {
    return demo.Ask("ACCOUNT_IMAGE_ALBUMS_LIST",
                    SlotsWith(11, {{0, account}, {2, "0"}, {3, "1"}, {10, "-1"}}));
  };
  // The new album comes last, after the three the account already had, so its row is 3. The next
  // check reads the id column at that same row.
  EXPECT_EQ(Column(list("1001"), 4),
            (QStringList{"Profile pictures", "Shop front", "Market day", "Harvest"}));
  EXPECT_EQ(Column(list("1001"), 2).value(3), album);
  // The same request for account 5005 shows that the album was stored for its own account and not
  // for everyone.
  EXPECT_FALSE(Column(list("5005"), 4).contains("Harvest"));
  const auto pictures =
      demo.Ask("ACCOUNT_IMAGE_ALBUMS_DETAILS", SlotsWith(11, {{0, album}, {1, "0"}, {10, "-1"}}));
  EXPECT_EQ(pictures.reply.value(0), "0");
  // A new album holds no pictures, but the rule is checked too, so that an answer from the
  // catch-all does not pass for an empty album.
  EXPECT_NE(pictures.rule, "catch-all");

  // Giving id 72 renames that album: the reply repeats the id, and "Front" takes the place of
  // "Shop front" at row 1 instead of being added at the end.
  const auto renamed = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE",
                                SlotsWith(5, {{0, "1001"}, {1, "72"}, {2, "1"}, {3, "Front"}}));
  EXPECT_EQ(renamed.reply.value(1), "72");
  EXPECT_EQ(Column(list("1001"), 4).value(1), "Front");
  // The title is also read through the album's own load request, so the list and the single album
  // must agree.
  EXPECT_EQ(
      demo.Ask("ACCOUNT_IMAGE_ALBUMS_LOAD", SlotsWith(5, {{0, "1001"}, {1, "72"}})).reply.value(1),
      "Front");
}

// Slots 0 fans, 1 the viewer's fan state, 2 comments, 3 the viewer's, 4 shares, 5 the viewer's.
TEST_F(DemoSocialSession, CountersFollowCommentsRepliesFansAndShares) {
  // The starting values: 12 fans, 6 comments and 3 shares, none of them the viewer's own. The
  // later expectations are these plus one.
  EXPECT_EQ(Counters("7001").mid(0, 6), (QStringList{"12", "0", "6", "0", "3", "0"}));
  // Publication 8013 is not touched in this test. Its five comments serve as a control that the
  // changes stay with the item they name.
  EXPECT_EQ(Counters("8013").value(2), "5");

  Comment("7001", "Nice!");
  // A reply to comment 31 belongs to that comment. It must not raise the count of 7001, which goes
  // from 6 to 7 through the first comment alone.
  Comment("31", "Thanks", "31");
  demo.Ask("JOIN_FANS", SlotsWith(22, {{0, "7001"}, {2, "2001"}, {16, "1"}}));
  demo.Ask("DO_SOCIAL_SHARE_ITEM",
           SlotsWith(12, {{0, "7001"}, {4, "2"}, {7, "1001"}, {8, "2001"}}));

  // Each total has grown by one, 12 to 13, 6 to 7 and 3 to 4, and each of the viewer's own values
  // has gone from 0 to 1.
  EXPECT_EQ(Counters("7001").mid(0, 6), (QStringList{"13", "1", "7", "1", "4", "1"}));
  EXPECT_EQ(Counters("8013").value(2), "5");
  // The reply is found here, in the comment's own counter, which stands at 13 once it is included.
  EXPECT_EQ(Counters("7001", "31").value(2), "13");
  // The same request sent a second time takes the fan away again: the total returns from 13 to 12
  // and the viewer's state from 1 to 0.
  demo.Ask("JOIN_FANS", SlotsWith(22, {{0, "7001"}, {2, "2001"}, {16, "1"}}));
  EXPECT_EQ(Counters("7001").mid(0, 2), (QStringList{"12", "0"}));
}

// The share dialog shows the text of the publication shared, also of one
// published in this session.
TEST_F(DemoSocialSession, TheShareDialogShowsTheSharedPublicationsText) {
  // Slot 2 is the text, and slot 1 of the reply is the id of the new publication, by which the
  // share dialog asks for it below.
  const auto posted = demo.Ask("ZR_ACTIVITIES_POST_PUBLISH",
                               SlotsWith(14, {{0, "1001"}, {1, "2001"}, {2, "Fresh bread today"}}));
  ASSERT_EQ(posted.reply.value(0), "OK");
  const auto texts = [this](const QString& item) {
    return demo.Ask("GET_SOCIAL_SHARE_ITEM_INFOS", SlotsWith(7, {{0, item}, {4, "2"}})).reply;
  };
  // The whole reply is compared: the name of the publishing account first, then the text, and
  // nothing after them.
  EXPECT_EQ(texts(posted.reply.value(1)), (QStringList{"Demo Shop", "Fresh bread today"}));
  // A publication the demo starts with must answer the same request with its text.
  EXPECT_EQ(texts("8013").value(1), "Where our tea comes from");
}

// The history panel's day bounds the feed to what happened until then.
TEST_F(DemoSocialSession, TheFeedKeepsToTheDayAsked) {
  // Only slot 11, the day, differs between the calls, so any difference in the count comes from
  // the day.
  const auto feed = [this](const QString& day) {
    return demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST",
                    SlotsWith(15, {{0, "1001"}, {1, "2001"}, {3, "0"}, {11, day}}));
  };
  // The day comes from the model rather than from a clock read here, so the test and the simulated
  // platform mean the same day.
  const QDate today = demo.Model().Today();
  // The format writes day and month without leading zeros. All five activities fall within today's
  // bound.
  EXPECT_EQ(feed(today.toString(QStringLiteral("d/M/yyyy"))).reply.value(0), "5");
  // With the bound one day earlier none is left, so the five all belong to today.
  EXPECT_EQ(feed(today.addDays(-1).toString(QStringLiteral("d/M/yyyy"))).reply.value(0), "0");
  EXPECT_EQ(feed("").reply.value(0), "5");
}

// "Show more comments" brings the rows after those shown, each once, also
// after the user's own comment moved the list down by one.
TEST_F(DemoSocialSession, CommentPagesBringEachCommentOnce) {
  // Both rounds use the same platform, so the order counts: the first reads the six original
  // comments, the second adds one and reads again from offset 0.
  for (const bool commented : {false, true}) {
    if (commented) Comment("7001", "First!");
    QStringList seen;
    for (int offset = 0; offset < 20;) {
      const QStringList ids = Column(Comments("7001", offset), 9);
      if (ids.isEmpty()) break;
      // Each id is compared with those of the earlier pages. The check is not fatal, so every
      // repeated id is reported and the paging goes on.
      for (const QString& id : ids) EXPECT_FALSE(seen.contains(id)) << id.toStdString();
      seen << ids;
      offset += int(ids.size());
    }
    // No id repeated and the right number of them together mean that no comment was missed. The
    // total the reply announces must agree with the rows collected.
    EXPECT_EQ(seen.size(), commented ? 7 : 6);
    EXPECT_EQ(Comments("7001", 0).reply.value(1), commented ? "7" : "6");
  }
}

// The lists a page's own screens load, asked for `account` and its `user`.
struct PageLists {
  // ListsOf fills these members by position, so their order here is part of how it works.
  QStringList subscriptions, subscribers, basket, applications, files, albums, links;
  // The default comparison goes through all the lists, which lets one check tell whether a page
  // looks exactly as it did before the switches.
  bool operator==(const PageLists&) const = default;
};

// Inherits the platform and adds two steps: SwitchTo changes who is signed in, and ListsOf reads
// what a page shows to its user.
class DemoPageSwitch : public DemoSocialSession {
 protected:
  // The links panel asks for the page on screen (Demo Shop's here) by the user signed in.
  PageLists ListsOf(const QString& account, const QString& user) {
    // The two directions of a subscription come from one request: `kind` "1" gives the
    // subscriptions, "2" the subscribers.
    const auto subscribed = [&](const char* kind) {
      return Column(demo.Ask("ACCOUNT_SUBSCRIPTIONS_LIST",
                             SlotsWith(22, {{0, user}, {1, account}, {6, kind}, {10, "-1"}})),
                    5);
    };
    // The values must follow the order of the members of PageLists. All are string lists, so two
    // swapped entries would still compile and put one list under the other's name.
    return {
        subscribed("1"),
        subscribed("2"),
        Column(demo.Ask("ACCOUNT_PURCHASES_PENDING_LIST",
                        SlotsWith(11, {{0, account}, {1, user}, {10, "-1"}})),
               8),
        Column(demo.Ask("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST",
                        SlotsWith(22, {{0, account}, {3, "0"}, {11, "999"}, {12, "0"}})),
               2),
        Column(demo.Ask("ZR_ACCOUNT_APFOLDERS_ALL_FILES", {account}), 2),
        Column(demo.Ask("ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS",
                        SlotsWith(11, {{0, account}, {1, "1"}, {2, "1"}, {3, "0"}})),
               1),
        Column(demo.Ask("ACCOUNT_LINKS_LIST", SlotsWith(11, {{0, "1001"}, {1, "2001"}, {2, user}})),
               6)};
  }
  // The sign-in a row of the links panel sends: the user to sign in as in slot 9.
  QStringList SwitchTo(const QString& user) {
    // The sign-in leaves the name and password slots, 0 and 1, unset; slot 9 alone says whom to
    // become. An accepted switch answers OK, the page's name, its account and its user.
    return demo
        .Ask("USER_LOGIN", SlotsWith(22, {{3, "33"}, {4, "1"}, {5, "0"}, {6, "0"}, {9, user}}))
        .reply;
  }
};

TEST_F(DemoPageSwitch, ALinkedPageSignsInWithItsOwnListsAndTheWayBack) {
  // Taken before any switch and compared again after the return, so it must stay the first read of
  // the test.
  const PageLists shop = ListsOf("1001", "2001");
  ASSERT_EQ(shop.links, (QStringList{"Fresh Farm", "City Bakery"}));

  const QStringList farmSignIn = SwitchTo("6010");
  ASSERT_EQ(farmSignIn.mid(0, 4), (QStringList{"OK", "Fresh Farm", "5010", "6010"}));
  // Most lists need only differ from Demo Shop's, which shows that they are not simply repeated
  // for another account. Albums and links are checked by their exact content.
  const PageLists farm = ListsOf("5010", "6010");
  EXPECT_NE(farm.subscriptions, shop.subscriptions);
  EXPECT_NE(farm.subscribers, shop.subscribers);
  EXPECT_NE(farm.basket, shop.basket);
  EXPECT_NE(farm.applications, shop.applications);
  EXPECT_NE(farm.files, shop.files);
  EXPECT_EQ(farm.albums, QStringList{"Fresh Farm photos"});
  // The links now start with Demo Shop, the way back, and leave out Fresh Farm itself.
  EXPECT_EQ(farm.links, (QStringList{"Demo Shop", "City Bakery"}));

  // Only a linked page can be switched to.
  EXPECT_EQ(SwitchTo("6030").value(0), "NO");
  // The return uses the same kind of sign-in, sent while Fresh Farm is signed in and after the
  // refused switch to 6030.
  const QStringList back = SwitchTo("2001");
  EXPECT_EQ(back.mid(0, 4), (QStringList{"OK", "Demo Shop", "1001", "2001"}));
  EXPECT_EQ(ListsOf("1001", "2001"), shop);

  // The other linked page has a way back too.
  ASSERT_EQ(SwitchTo("6020").mid(0, 3), (QStringList{"OK", "City Bakery", "5020"}));
  EXPECT_EQ(ListsOf("5020", "6020").links, (QStringList{"Demo Shop", "Fresh Farm"}));
  EXPECT_EQ(SwitchTo("2001").value(1), "Demo Shop");
}

// A sponsoring from the publication viewer of Palm oil 5 L's picture, as the client sends it.
TEST_F(DemoSocialSession, ASponsoringIsCountedListedAndNamed) {
  // The viewer is a parameter because the same publication is counted from two sides: slot 6 is
  // the total of sponsorings, slot 7 the viewer's own.
  const auto counters = [this](const QString& viewer = "2001") {
    return demo
        .Ask("GET_PROD_SOCIAL_QUICK_INFOS", SlotsWith(18, {{0, "601"},
                                                           {1, "8601"},
                                                           {2, viewer},
                                                           {3, "5"},
                                                           {4, "501"},
                                                           {5, "3"},
                                                           {6, "1001"},
                                                           {7, "8601"},
                                                           {11, "0"},
                                                           {12, "1"},
                                                           {13, "0"}}))
        .reply;
  };
  // Names the same item as the counters and the payment do, through 501, 601 and 8601, so that all
  // three speak of one picture.
  const auto sponsors = [this] {
    return demo.Ask("ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{0, "0"},
                                                            {1, "8601"},
                                                            {2, "3"},
                                                            {3, "501"},
                                                            {4, "601"},
                                                            {5, "3"},
                                                            {7, "1"},
                                                            {8, "0"},
                                                            {10, "-1"}}));
  };
  // Both readings come before the payment. The checks below then measure the increase and do not
  // depend on how many sponsorings the demo starts with.
  const QStringList before = counters();
  const int listed = sponsors().reply.value(0).toInt();

  // Slot 4 is the amount and slot 18 the message; both must come back in the sponsor's row. Slots
  // 15, 16 and 19 name what is sponsored.
  const auto paid = demo.Ask("ACCOUNT_TRANSFER_SPONSORING_FINAL", SlotsWith(32, {{0, "1001"},
                                                                                 {1, "Demo Shop"},
                                                                                 {2, "demo"},
                                                                                 {4, "500"},
                                                                                 {5, "XAF"},
                                                                                 {7, "1001"},
                                                                                 {8, "2001"},
                                                                                 {14, "1"},
                                                                                 {15, "601"},
                                                                                 {16, "8601"},
                                                                                 {17, "3"},
                                                                                 {18, "Good luck"},
                                                                                 {19, "501"},
                                                                                 {21, "0"},
                                                                                 {24, "95273"},
                                                                                 {26, "71"}}));
  ASSERT_EQ(paid.reply.value(0), "OK");

  const QStringList after = counters();
  EXPECT_EQ(after.value(6).toInt(), before.value(6).toInt() + 1);
  EXPECT_EQ(after.value(7).toInt(), before.value(7).toInt() + 1);
  // Another viewer counts it, not as theirs.
  EXPECT_EQ(counters("6010").value(6), after.value(6));
  // User 6010 has not paid, so their own count must equal the one user 2001 had before paying.
  EXPECT_EQ(counters("6010").value(7), before.value(7));
  const sim::FoundReply list = sponsors();
  EXPECT_EQ(list.reply.value(0).toInt(), listed + 1);
  // The newest sponsor comes first, so row 0 must carry the name, picture, amount and message of
  // this payment.
  EXPECT_EQ(Column(list, 3).value(0), "Demo Shop");
  EXPECT_EQ(Column(list, 4).value(0), "88");  // the picture the sign-in gives user 2001
  EXPECT_EQ(Column(list, 6).value(0), "500");
  EXPECT_EQ(Column(list, 10).value(0), "Good luck");

  const sim::FoundReply bought =
      demo.Ask("ACCOUNT_PURCHASES_LIST", SlotsWith(15, {{0, "1001"}, {1, "XAF"}, {12, "-1"}}));
  // The payment also appears as the latest purchase of account 1001, with the receiving account in
  // column 6 and the publication's name in column 8.
  EXPECT_EQ(Column(bought, 1).value(0), "Sponsoring");
  EXPECT_EQ(Column(bought, 6).value(0), "Demo Shop");
  EXPECT_EQ(Column(bought, 8).value(0), "Saturday market");
}

// A post is sponsored through the item account its feed row gives: its author.
TEST_F(DemoSocialSession, ASponsoredPostNamesItsAuthor) {
  // The list holds plain character arrays, so each round builds its own QString, which is why the
  // variable is not a reference.
  for (const QString activity : {"7001", "8014"}) {
    // Slot 6 narrows the feed to one activity. Exactly one row must come back, since the columns
    // below are read at row 0.
    const sim::FoundReply row = demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST",
                                         SlotsWith(15, {{0, "1001"}, {1, "2001"}, {6, activity}}));
    ASSERT_EQ(row.reply.value(0), "1") << activity.toStdString();
    // This is the link under test: the account found in the feed row is sent on unchanged as the
    // receiver in slot 7 of the payment.
    const QString itemAccount = Column(row, 7).value(0);
    const auto paid = demo.Ask("ACCOUNT_TRANSFER_SPONSORING_FINAL", SlotsWith(32, {{0, "1001"},
                                                                                   {4, "100"},
                                                                                   {5, "XAF"},
                                                                                   {7, itemAccount},
                                                                                   {8, "2001"},
                                                                                   {15, activity},
                                                                                   {17, "4"},
                                                                                   {18, "Thanks"},
                                                                                   {24, "95273"},
                                                                                   {26, "71"},
                                                                                   {27, "1"},
                                                                                   {28, "3"}}));
    ASSERT_EQ(paid.reply.value(0), "OK") << activity.toStdString();
    const sim::FoundReply bought =
        demo.Ask("ACCOUNT_PURCHASES_LIST", SlotsWith(15, {{0, "1001"}, {1, "XAF"}, {12, "-1"}}));
    // Both rounds pay from the same account, so the second passes only if its own purchase now
    // stands first. Column 25 of the feed row is the author's name to compare with.
    EXPECT_EQ(Column(bought, 6).value(0), Column(row, 25).value(0)) << activity.toStdString();
  }
}

// The user's picture is the one the sign-in gives, wherever the user is shown.
TEST_F(DemoSocialSession, TheSignedInUsersPictureIsTheSignInsOne) {
  // Here the user signs in with name and password, and slot 47 of the reply is the picture the
  // other replies must repeat.
  const QString signedIn =
      demo.Ask("USER_LOGIN", SlotsWith(22, {{0, "demo"}, {1, "demo-pass"}})).reply.value(47);
  ASSERT_EQ(signedIn, "88");
  EXPECT_EQ(demo.Ask("ACCOUNT_USER_INFOS", SlotsWith(4, {{0, "2001"}})).reply.value(53), signedIn);
  // The comment puts the user at the top of the commenters, where the picture can be read from row
  // 0.
  Comment("7001", "Nice!");
  const sim::FoundReply commenters =
      demo.Ask("ZR_SOCIAL_ACTORS_LIST",
               SlotsWith(11, {{0, "7001"}, {2, "4"}, {5, "4"}, {7, "1"}, {8, "0"}, {10, "-1"}}));
  // Confirms that row 0 is the user before the picture of that row is compared.
  EXPECT_EQ(Column(commenters, 2).value(0), "2001");
  EXPECT_EQ(Column(commenters, 4).value(0), signedIn);
}

}  // namespace
}  // namespace zr::test
