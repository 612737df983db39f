// What the user does on the social side reaches every list it changes:
// relations accepted or cancelled, albums saved, comments, fans and shares.
#include <gtest/gtest.h>

#include "tests/tools/platform-sim/DemoAsk.h"

namespace zr::test {
namespace {

QStringList Column(const sim::FoundReply& found, int slot) {
  return found.reply.value(slot).split(u'`', Qt::SkipEmptyParts);
}

class DemoSocialSession : public ::testing::Test {
 protected:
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
    for (int offset = 0; offset < 30;) {
      const sim::FoundReply page = demo.Ask(
          "GET_RELATIONS_CONTACTS_LIST",
          SlotsWith(
              15,
              {{0, "2001"}, {1, "0"}, {2, "0"}, {4, QString::number(offset)}, {6, "0"}, {7, "2"}}));
      const QStringList rows = Column(page, 2);
      if (rows.isEmpty()) break;
      users << rows;
      offset += int(rows.size());
    }
    return users;
  }
  QString InvitationCount() {
    return demo
        .Ask("GET_RELATIONS_CONTACTS_LIST",
             SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}, {5, "1"}}))
        .reply.value(1);
  }
  QStringList Counters(const QString& item, const QString& comment = "0") {
    return demo
        .Ask("GET_PROD_SOCIAL_QUICK_INFOS", SlotsWith(18, {{0, item}, {3, "5"}, {13, comment}}))
        .reply;
  }
  sim::FoundReply Comments(const QString& item, int offset) {
    return demo.Ask("PROD_COMMENT_LIST",
                    SlotsWith(22, {{1, QString::number(offset)}, {3, item}, {9, "0"}}));
  }
  void Comment(const QString& item, const QString& text, const QString& parent = "0") {
    const auto posted = demo.Ask(
        "ZR_INSERT_COMMENT",
        SlotsWith(23, {{0, text}, {3, item}, {5, "1001"}, {12, item}, {15, parent}, {21, "2001"}}));
    ASSERT_EQ(posted.reply.value(0), "OK") << posted.rule.toStdString();
  }

  DemoPlatform demo;
};

TEST_F(DemoSocialSession, AnAcceptedRequestIsARelationAndNoLongerAnInvitation) {
  ASSERT_TRUE(Column(Pending(), 2).contains("2104"));
  ASSERT_TRUE(InvitedUsers().contains("2104"));
  ASSERT_FALSE(Column(Confirmed(), 2).contains("2104"));
  EXPECT_EQ(InvitationCount(), "2");

  const auto accepted = demo.Ask("ZR_MESSENGER_USERS_FRIEND_ACCEPT",
                                 SlotsWith(7, {{0, "501"}, {1, "1"}, {2, "1001"}, {3, "2001"}}));
  EXPECT_EQ(accepted.reply.value(1), "OK");

  EXPECT_EQ(Column(Confirmed(), 2).value(0), "2104");
  EXPECT_EQ(Column(Confirmed(), 15).value(0), "Fatou Diop");
  EXPECT_FALSE(Column(Pending(), 2).contains("2104"));
  EXPECT_FALSE(InvitedUsers().contains("2104"));
  EXPECT_EQ(InvitationCount(), "1");
  // Someone else's lists are theirs.
  EXPECT_EQ(
      demo.Ask("GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2103"}, {1, "1"}, {2, "0"}}))
          .reply.value(0),
      "2");
}

TEST_F(DemoSocialSession, ACancelledRequestLeavesAndAnUnknownOneIsRefused) {
  ASSERT_TRUE(Column(Pending(), 1).contains("503"));
  const QStringList confirmed = Column(Confirmed(), 2);
  demo.Ask("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL", SlotsWith(3, {{0, "503"}}));
  EXPECT_FALSE(Column(Pending(), 1).contains("503"));
  EXPECT_EQ(Column(Confirmed(), 2), confirmed);

  const auto unknown = demo.Ask("ZR_MESSENGER_USERS_FRIEND_ACCEPT",
                                SlotsWith(7, {{0, "999"}, {1, "1"}, {2, "1001"}, {3, "2001"}}));
  EXPECT_NE(unknown.reply.value(1), "OK");
  EXPECT_EQ(Column(Confirmed(), 2), confirmed);
}

TEST_F(DemoSocialSession, ASavedAlbumIsListedWithItsAccountsAlbumsOnly) {
  const auto title = [](const char* text) {
    return SlotsWith(5, {{0, "1001"}, {1, "0"}, {2, "1"}, {3, text}});
  };
  const auto refused = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE", title("  "));
  EXPECT_EQ(refused.reply.value(0), "NO");
  const auto saved = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE", title("Harvest"));
  ASSERT_EQ(saved.reply.value(0), "OK");
  const QString album = saved.reply.value(1);

  const auto list = [this](const char* account) {
    return demo.Ask("ACCOUNT_IMAGE_ALBUMS_LIST",
                    SlotsWith(11, {{0, account}, {2, "0"}, {3, "1"}, {10, "-1"}}));
  };
  EXPECT_EQ(Column(list("1001"), 4),
            (QStringList{"Profile pictures", "Shop front", "Market day", "Harvest"}));
  EXPECT_EQ(Column(list("1001"), 2).value(3), album);
  EXPECT_FALSE(Column(list("5005"), 4).contains("Harvest"));
  const auto pictures =
      demo.Ask("ACCOUNT_IMAGE_ALBUMS_DETAILS", SlotsWith(11, {{0, album}, {1, "0"}, {10, "-1"}}));
  EXPECT_EQ(pictures.reply.value(0), "0");
  EXPECT_NE(pictures.rule, "catch-all");

  const auto renamed = demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE",
                                SlotsWith(5, {{0, "1001"}, {1, "72"}, {2, "1"}, {3, "Front"}}));
  EXPECT_EQ(renamed.reply.value(1), "72");
  EXPECT_EQ(Column(list("1001"), 4).value(1), "Front");
  EXPECT_EQ(
      demo.Ask("ACCOUNT_IMAGE_ALBUMS_LOAD", SlotsWith(5, {{0, "1001"}, {1, "72"}})).reply.value(1),
      "Front");
}

// Slots 0 fans, 1 the viewer's fan state, 2 comments, 3 the viewer's, 4 shares, 5 the viewer's.
TEST_F(DemoSocialSession, CountersFollowCommentsRepliesFansAndShares) {
  EXPECT_EQ(Counters("7001").mid(0, 6), (QStringList{"12", "0", "6", "0", "3", "0"}));
  EXPECT_EQ(Counters("8013").value(2), "5");

  Comment("7001", "Nice!");
  Comment("6001", "Thanks", "6001");
  demo.Ask("JOIN_FANS", SlotsWith(22, {{0, "7001"}, {16, "1"}}));
  demo.Ask("DO_SOCIAL_SHARE_ITEM", SlotsWith(12, {{0, "7001"}, {4, "2"}, {7, "1001"}}));

  EXPECT_EQ(Counters("7001").mid(0, 6), (QStringList{"13", "1", "7", "1", "4", "1"}));
  EXPECT_EQ(Counters("8013").value(2), "5");
  EXPECT_EQ(Counters("7001", "6001").value(2), "13");
  demo.Ask("JOIN_FANS", SlotsWith(22, {{0, "7001"}, {16, "1"}}));
  EXPECT_EQ(Counters("7001").mid(0, 2), (QStringList{"12", "0"}));
}

// The share dialog shows the text of the publication shared, also of one
// published in this session.
TEST_F(DemoSocialSession, TheShareDialogShowsTheSharedPublicationsText) {
  const auto posted = demo.Ask("ZR_ACTIVITIES_POST_PUBLISH",
                               SlotsWith(14, {{0, "1001"}, {1, "2001"}, {2, "Fresh bread today"}}));
  ASSERT_EQ(posted.reply.value(0), "OK");
  const auto texts = [this](const QString& item) {
    return demo.Ask("GET_SOCIAL_SHARE_ITEM_INFOS", SlotsWith(7, {{0, item}, {4, "2"}})).reply;
  };
  EXPECT_EQ(texts(posted.reply.value(1)), (QStringList{"Demo Shop", "Fresh bread today"}));
  EXPECT_EQ(texts("8013").value(1), "Where our tea comes from");
}

// The history panel's day bounds the feed to what happened until then.
TEST_F(DemoSocialSession, TheFeedKeepsToTheDayAsked) {
  const auto feed = [this](const char* day) {
    return demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST",
                    SlotsWith(15, {{0, "1001"}, {1, "2001"}, {3, "0"}, {11, day}}));
  };
  EXPECT_EQ(feed("15/3/2024").reply.value(0), "5");
  EXPECT_EQ(feed("14/3/2024").reply.value(0), "0");
  EXPECT_EQ(feed("").reply.value(0), "5");
}

// "Show more comments" brings the rows after those shown, each once, also
// after the user's own comment moved the list down by one.
TEST_F(DemoSocialSession, CommentPagesBringEachCommentOnce) {
  for (const bool commented : {false, true}) {
    if (commented) Comment("7001", "First!");
    QStringList seen;
    for (int offset = 0; offset < 20;) {
      const QStringList ids = Column(Comments("7001", offset), 9);
      if (ids.isEmpty()) break;
      for (const QString& id : ids) EXPECT_FALSE(seen.contains(id)) << id.toStdString();
      seen << ids;
      offset += int(ids.size());
    }
    EXPECT_EQ(seen.size(), commented ? 7 : 6);
    EXPECT_EQ(Comments("7001", 0).reply.value(1), commented ? "7" : "6");
  }
}

}  // namespace
}  // namespace zr::test
