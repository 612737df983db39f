// Each slot that names what a request asks for (a person, a page, an item,
// a picture, a search text, a page of a list, a kind of list) chooses the
// demo's answer: two values give two answers, each about its own value.
#include <gtest/gtest.h>

#include "tests/tools/platform-sim/DemoNaming.h"

namespace zr::test {
namespace {

// Answers that do not depend on a slot naming something, and why:
// - DO_SOCIAL_SHARE_ITEM, JOIN_FANS: the platform takes a share or a fan of
//   any item alike; the model counts it for the item it names (below).
// - The suggestion lists (people, pages, groups) suggest the same to every
//   viewer; what was shown already (the exclusion slot) does choose.
const NamingCase kSocial[] = {
    {"GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{1, "0"}}), 0, "1101", "5020", 0, "Ama Owusu",
     "City Bakery"},
    {"GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{0, "0"}}), 1, "6006", "2104", 0, "Awa Ndiaye",
     "Fatou Diop"},
    {"GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{1, "2101"}}), 0, "1101", "1102", 6, "1101", "1102"},
    {"GET_RELATIONS_SHIP", SlotsWith(12, {{0, "2001"}, {2, "0"}, {3, "5"}}), 1, "2106", "6010", 1,
     "1", "2"},
    {"GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{1, "1"}, {2, "0"}, {3, "0"}}), 0, "6006",
     "2103", 0, "10", "6"},
    {"GET_RELATIONS_CONTACTS_LIST",
     SlotsWith(15, {{0, "2001"}, {1, "0"}, {2, "0"}, {6, "0"}, {7, "2"}}), 4, "0", "3", 15,
     "Esi Boateng`", "Chidi Eze`"},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{6, "1"}, {10, "-1"}}), 0, "6006", "6010", 0, "8",
     "2"},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{0, "6010"}, {10, "-1"}}), 6, "1", "2", 5,
     "Akwa Market`", "Ama Owusu`"},
    {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{0, "2001"}, {6, "0"}, {10, "-1"}}), 7,
     "2101,2104", "2103", 5, "Ama Owusu`Fatou Diop`", "Ngozi Okafor`"},
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", SlotsWith(12, {{0, "0"}, {1, "1"}, {10, "-1"}}), 2, "5005",
     "5010", 3, "9512`", "9526`"},
    {"ACCOUNT_IMAGE_ALBUMS_DETAILS", SlotsWith(11, {{1, "0"}, {10, "-1"}}), 0, "801", "72", 3,
     "9501`", "9601`"},
    {"ACCOUNT_VIDEOS_ALBUMS_DETAILS", SlotsWith(12, {{0, "0"}, {1, "1"}, {10, "-1"}}), 2, "5005",
     "5010", 4, "Customer words`", "Opening day`"},
    {"ACCOUNT_IMAGE_ALBUMS_LIST", SlotsWith(11, {{2, "0"}, {3, "1"}}), 0, "1001", "5005", 4,
     "Profile pictures`", "Market stall`"},
    {"ACCOUNT_IMAGE_ALBUMS_LOAD", SlotsWith(5, {{0, "1001"}}), 1, "71", "73", 1, "Profile pictures",
     "Market day"},
    // Seen by Demo Shop, which is in none of 1104's three secret groups.
    {"ACCOUNT_GROUP_LIST", SlotsWith(11, {{2, "2001"}, {9, "*"}, {10, "-1"}}), 0, "1001", "1104", 0,
     "2", "14"},
    {"ACCOUNT_GROUP_INFOS", SlotsWith(12, {{1, "2001"}}), 0, "82", "84", 0, "Saturday market team",
     "Bulk buyers club"},
    {"ACCOUNT_PROD_GALLERY_LIST", SlotsWith(22, {{1, "1"}, {9, "11"}, {10, "-1"}}), 0, "5005",
     "1001", 4, "Closing`", "Logo (3)`"},
    {"ACCOUNT_PROD_GALLERY_LIST", SlotsWith(22, {{0, "5005"}, {1, "1"}, {9, "11"}, {10, "-1"}}), 4,
     "9508", "9503", 4, "Evening sale`Fresh mangoes`", "Market morning`New fabrics`"},
    {"ACCOUNT_PROD_GALLERY_LIST", SlotsWith(22, {{0, "5005"}, {1, "1"}, {9, "11"}}), 10, "-1", "2",
     0, "11", "1"},
    {"GET_SOCIAL_NOTIFICATIONS", SlotsWith(12, {{0, "2001"}, {1, "0"}, {3, "1"}}), 4, "0", "1", 15,
     "Mango Co and 11 others are now fans", "Kofi Mensah Trading and 1 other sponsored"},
    {"GET_SOCIAL_NOTIFICATIONS", SlotsWith(12, {{0, "2001"}, {3, "1"}, {4, "0"}}), 1, "0", "15", 0,
     "5", "1"},
    {"PROD_COMMENT_LIST", SlotsWith(22, {{1, "0"}, {9, "0"}}), 3, "7001", "8013", 10, "Kiss",
     "Lovely tea gardens"},
    {"PROD_COMMENT_LIST", SlotsWith(22, {{3, "7001"}, {9, "0"}}), 1, "0", "4", 9, "31`", "35`36`"},
    {"PROD_COMMENT_LIST", SlotsWith(22, {{1, "0"}}), 9, "31", "34", 10, "Reply 1",
     "Thank you Kofi"},
    {"GET_PROD_SOCIAL_QUICK_INFOS", SlotsWith(18, {{3, "5"}, {13, "0"}}), 0, "7001", "8013", 0,
     "12", "8"},
    {"GET_PROD_SOCIAL_QUICK_INFOS", SlotsWith(18, {{0, "7001"}, {3, "5"}}), 13, "31", "34", 2, "12",
     "1"},
    {"GET_SOCIAL_SHARE_ITEM_INFOS", SlotsWith(7, {{4, "1"}}), 2, "9508", "9101", 0, "Evening sale",
     "Shop front"},
    {"GET_SOCIAL_SHARE_ITEM_INFOS", SlotsWith(7, {{4, "2"}}), 0, "7001", "8013", 1,
     "Our new tea corner is open", "Where our tea comes from"},
    {"GET_ZRIMAGE_PROFILE_ID", SlotsWith(7, {{1, "2"}, {2, "2"}}), 0, "2001", "2101", 1, "88",
     "9401"},
    {"GET_ZRIMAGE_PROFILE_ID", SlotsWith(7, {{0, "1001"}, {1, "2"}}), 2, "1", "2", 1, "77", "0"},
    {"ZR_SOCIAL_ACTIVITIES_LIST", SlotsWith(15, {{3, "0"}}), 0, "1001", "5005", 2, "8012`",
     "8409`"},
    {"ZR_SOCIAL_ACTIVITIES_LIST", SlotsWith(15, {{0, "1001"}, {3, "0"}}), 6, "8003", "7001", 2,
     "8003`", "7001`"},
    {"ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{3, "-1"}, {4, "2"}}), 0, "Ama", "kofi", 15,
     "Adamawa Tea Estate`Ama Kamara`", "Kofi Ekane`"},
    {"ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{0, "market"}, {3, "-1"}}), 4, "2", "3", 15,
     "Akwa Market`", "Saturday market team`"},
    {"ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{4, "2"}}), 3, "-1", "2", 15, "Accra Foods`",
     "Aisha Tchoua`"},
    {"GET_RELATIONS_PAGES_SUGGESTION", SlotsWith(7, {{0, "2001"}, {3, "5"}}), 2, "", "1204,1208", 1,
     "Akwa Market`Fresh Farm`", "Fresh Farm`"},
    {"GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION",
     SlotsWith(7, {{0, "2001"}, {1, "0"}, {2, "0"}, {3, "1"}, {5, "12"}}), 4, "", "2106,2109", 1,
     "2106`", "2301`"},
    {"PUB_DETAILS_FULL", SlotsWith(3, {}), 0, "7", "31", 37, "7", "31"},
    {"ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{2, "4"}, {5, "1"}, {8, "0"}, {10, "-1"}}), 0, "7001",
     "8001", 0, "10", "4"},
    {"ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{0, "7001"}, {2, "4"}, {8, "0"}, {10, "-1"}}), 5, "1",
     "3", 0, "10", "1"},
    {"ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{0, "7001"}, {2, "4"}, {5, "1"}, {8, "0"}}), 10, "-1",
     "2", 0, "10", "2"},
    {"ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{0, "7001"}, {5, "1"}, {10, "-1"}}), 8, "31", "34", 0,
     "3", "4"},
    {"ZR_SOCIAL_ACTORS_LIST",
     SlotsWith(11, {{0, "7001"}, {2, "4"}, {5, "1"}, {8, "0"}, {10, "-1"}}), 6, "kofi", "NGOZI", 3,
     "Kofi Mensah Trading`", "Ngozi Okafor`"},
};

TEST(DemoNamingSlots, SocialAnswersBelongToWhatTheyName) {
  DemoPlatform demo;
  for (const NamingCase& c : kSocial) ExpectNamed(demo, c);
}

// A search finds only what holds the text, in any case, and nothing when
// nothing does; a next page never repeats a row.
TEST(DemoNamingSlots, TheHeaderSearchFindsWhatIsTyped) {
  DemoPlatform demo;
  const auto ask = [&demo](const char* text, const char* page, const char* kind = "0") {
    return demo.Ask("ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{0, text}, {3, page}, {4, kind}}));
  };
  // Every page whose name holds it, in any case (accounts only: "all" also
  // finds the posts whose words hold it).
  const sim::FoundReply fresh = ask("fresh", "-1", "2");
  EXPECT_EQ(fresh.reply.value(15),
            "Fresh Farm`Fresh Farm 2`Fresh Farm 3`Fresh Farm 4`Fresh Farm 5`");
  const sim::FoundReply nothing = ask("zzz", "-1");
  EXPECT_EQ(nothing.reply.value(0), "0");
  EXPECT_EQ(nothing.reply.value(30), "0");
  const sim::FoundReply first = ask("", "-1", "2");
  const sim::FoundReply second = ask("", "2", "2");
  EXPECT_GT(first.reply.value(31).toInt(), 1);
  for (const QString& id : second.reply.value(2).split(u'`', Qt::SkipEmptyParts))
    EXPECT_FALSE(first.reply.value(2).split(u'`').contains(id)) << id.toStdString();
}

// The notification pages of one kind, asked as the client asks them (past
// the rows it placed; a row handed to the alert pop-up is not placed): every
// row once, newest first, none of the other kind; "More" brings a second page.
TEST(DemoNamingSlots, NotificationPagesKeepToTheirKindAndNeverRepeat) {
  DemoPlatform demo;
  for (const char* kind : {"0", "1"}) {
    QStringList seen;
    int pages = 0;
    for (int placed = 0; pages < 10; ++pages) {
      const sim::FoundReply page =
          demo.Ask("GET_SOCIAL_NOTIFICATIONS",
                   SlotsWith(12, {{0, "2001"}, {1, QString::number(placed)}, {3, "1"}, {4, kind}}));
      const QStringList ids = page.reply.value(24).split(u'`', Qt::SkipEmptyParts);
      if (ids.isEmpty()) break;
      const QStringList types = page.reply.value(5).split(u'`', Qt::SkipEmptyParts);
      const QStringList handed = page.reply.value(30).split(u'`', Qt::SkipEmptyParts);
      for (const QString& type : types) EXPECT_EQ(type == "4", QString(kind) == "1") << kind;
      for (const QString& id : ids) {
        EXPECT_FALSE(seen.contains(id)) << kind << " " << id.toStdString();
        if (!seen.isEmpty()) {
          EXPECT_LT(id.toLongLong(), seen.last().toLongLong()) << kind;
        }
        seen << id;
      }
      placed += int(handed.count("0"));
    }
    EXPECT_EQ(seen.size(), QString(kind) == "1" ? 3 : 16) << kind;
    if (QString(kind) == "0") {
      EXPECT_EQ(pages, 4);
    }
  }
}

// Each notification names the actor whose picture it shows (the last listed)
// and counts the others; every actor is among those of the item it opens:
// fans, commenters, sharers or sponsors of its activity, its picture or its
// product's picture.
TEST(DemoNamingSlots, NotificationsNameTheActorsOfTheirItem) {
  DemoPlatform demo;
  // Notification kind -> the actors list kind: fans, commenters, sharers, sponsors.
  const QHash<QString, QString> actorsKind{{"1", "1"}, {"2", "4"}, {"3", "2"}, {"4", "3"}};
  const auto cell = [](const QStringList& reply, int slot, int row) {
    return reply.value(slot).split(u'`').value(row);
  };
  // Demo Shop's notices of its own items, both flows, page by page.
  std::vector<QStringList> replies;
  for (const char* flow : {"0", "1"})
    for (int held = 0;; held += 5) {
      replies.push_back(
          demo.Ask("GET_SOCIAL_NOTIFICATIONS",
                   SlotsWith(12, {{0, "2001"}, {1, QString::number(held)}, {3, "1"}, {4, flow}}))
              .reply);
      if (replies.back().value(0).toInt() < 5) break;
    }
  int rows = 0;
  for (const QStringList& reply : replies) {
    for (int row = 0; row < reply.value(0).toInt(); ++row, ++rows) {
      const QString text = cell(reply, 15, row);
      const QStringList users = cell(reply, 13, row).split(u',');
      const QString shown =
          demo.Ask("GET_SOCIAL_PAGE_INFOS", SlotsWith(12, {{0, "0"}, {1, users.last()}}))
              .reply.value(0);
      EXPECT_TRUE(text.startsWith(shown + u' ')) << text.toStdString();
      if (users.size() > 1) {
        EXPECT_TRUE(text.contains(QStringLiteral(" and %1 other").arg(users.size() - 1)))
            << text.toStdString();
      }
      const QString kind = actorsKind.value(cell(reply, 5, row));
      if (kind.isEmpty()) continue;  // a subscription: its item is the page itself
      // Every page of the item's actors of the kind.
      const auto actors = [&](const QString& item, const QString& picture, const QString& type) {
        QStringList all;
        for (int page = 1, pages = 1; page <= pages; ++page) {
          const QStringList listed =
              demo.Ask("ZR_SOCIAL_ACTORS_LIST", SlotsWith(11, {{0, item},
                                                               {1, picture},
                                                               {2, type},
                                                               {5, kind},
                                                               {8, "0"},
                                                               {10, QString::number(page)}}))
                  .reply;
          all += listed.value(2).split(u'`', Qt::SkipEmptyParts);
          pages = listed.value(1).toInt();
        }
        return all;
      };
      const QStringList listed = actors(cell(reply, 18, row), "0", "4") +
                                 actors(cell(reply, 19, row), cell(reply, 11, row), "1") +
                                 actors(cell(reply, 10, row), cell(reply, 11, row), "3");
      for (const QString& user : users)
        EXPECT_TRUE(listed.contains(user)) << text.toStdString() << ": " << user.toStdString();
    }
  }
  EXPECT_EQ(rows, 19);
}

}  // namespace
}  // namespace zr::test
