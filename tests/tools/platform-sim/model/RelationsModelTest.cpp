// The social graph's commands over the demo model: relations, subscriptions,
// groups and their members, links and suggestions.
#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::relations {
namespace {

QStringList Ask(DemoPlatform& demo, const char* command,
                std::initializer_list<std::pair<int, QString>> given, int count = 22) {
  return demo.Ask(QString::fromLatin1(command), SlotsWith(count, given)).reply;
}

QStringList Relations(const QString& user) {
  return SlotsWith(15, {{0, user}, {1, "1"}, {2, "0"}});
}
QStringList Pending(const QString& user) {
  return SlotsWith(15, {{0, user}, {1, "0"}, {2, "0"}});
}
QStringList Invitations(const QString& user) {
  return SlotsWith(15, {{0, user}, {1, "0"}, {2, "0"}, {4, "0"}, {6, "0"}, {7, "2"}});
}
QStringList Subscriptions(const QString& user, const char* kind) {
  return SlotsWith(22, {{0, user}, {6, kind}, {10, "{page}"}});
}

TEST(RelationsModel, EveryIdIsRead) {
  const QString id = QStringLiteral("{id}");
  CheckIdsRead({
      {"GET_RELATIONS_CONTACTS_LIST", Relations(id), "2001", "6006", {0, "0"}},
      {"GET_RELATIONS_CONTACTS_LIST", Pending(id), "2001", "2104", {0, "0"}},
      {"GET_RELATIONS_CONTACTS_LIST", Invitations(id), "2001", "2104", {0, "0"}},
      {"GET_RELATIONS_SHIP", SlotsWith(12, {{0, "2001"}, {1, id}}), "2106", "6010", {0, "1"}},
      {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{0, id}, {6, "1"}}), "6006", "6010", {0, "0"}},
      {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{0, id}, {6, "3"}}), "6006", "2103", {0, "0"}},
      {"ZR_USERS_DETAILS_INFOS",
       SlotsWith(12, {{0, "2"}, {1, "2001"}, {2, id}}),
       "6006",
       "2102",
       {0, "0"}},
      {"ACCOUNT_GROUP_LIST",
       SlotsWith(11, {{0, id}, {9, "*"}, {10, "-1"}}),
       "1001",
       "1104",
       {0, "0"}},
      {"ACCOUNT_GROUP_INFOS", SlotsWith(12, {{0, id}, {1, "2001"}}), "81", "84", {0, ""}},
      {"ACCOUNT_GROUP_LOAD", SlotsWith(5, {{0, id}}), "81", "82", {17, "NO"}},
      {"ACCOUNT_GROUP_MEMBERS_LIST", SlotsWith(12, {{0, id}, {10, "-1"}}), "81", "84", {0, "0"}},
      {"ACCOUNT_GROUP_MEMBERS_LIST_HEADER",
       SlotsWith(7, {{0, id}, {1, "2001"}}),
       "81",
       "82",
       {0, "0"}},
      {"ACCOUNT_LINKS_LIST", SlotsWith(11, {{2, id}}), "2001", "6006", {0, "0"}},
      {"GET_SEND_DOCUMENTS_ID", SlotsWith(12, {{0, id}}), "1001", "5010", {0, "NO"}},
      {"ZR_USERS_SUGGESTIONS_FINAL",
       SlotsWith(22, {{0, id}, {3, "-1"}}),
       "Mama",
       "Fresh",
       {0, "0"}},
      {"GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION",
       SlotsWith(7, {{0, id}, {5, "12"}}),
       "2001",
       "6006",
       {0, "0"}},
      {"GET_RELATIONS_PAGES_SUGGESTION",
       SlotsWith(7, {{0, id}, {3, "50"}}),
       "2001",
       "6006",
       {0, "0"}},
      {"GET_RELATIONS_GROUPS_SUGGESTION",
       SlotsWith(7, {{0, id}, {3, "50"}}),
       "2001",
       "2104",
       {0, "0"}},
  });
}

// Each counter the pages and windows show is the count of the list it opens.
TEST(RelationsModel, EveryCounterIsItsList) {
  const QString id = QStringLiteral("{id}");
  const QString users = QStringLiteral("SELECT id FROM users WHERE account IS NOT NULL");
  CheckCounters({
      {"subscribers",
       "ACCOUNT_SUBSCRIPTIONS_LIST",
       SlotsWith(22, {{0, id}, {6, "2"}}),
       2,
       {"ACCOUNT_SUBSCRIPTIONS_LIST", Subscriptions(id, "2"), 12, 1},
       users},
      {"subscriptions",
       "ACCOUNT_SUBSCRIPTIONS_LIST",
       SlotsWith(22, {{0, id}, {6, "1"}}),
       2,
       {"ACCOUNT_SUBSCRIPTIONS_LIST", Subscriptions(id, "1"), 12, 1},
       users},
      {"relations",
       "GET_RELATIONS_CONTACTS_LIST",
       Relations(id),
       0,
       {"ACCOUNT_SUBSCRIPTIONS_LIST", Subscriptions(id, "3"), 12, 1},
       users},
      {"group members",
       "ACCOUNT_GROUP_INFOS",
       SlotsWith(12, {{0, id}}),
       3,
       {"ACCOUNT_GROUP_MEMBERS_LIST", SlotsWith(12, {{0, id}, {3, "2"}, {10, "{page}"}}), 3, 24},
       "SELECT id FROM social_groups"},
  });
}

TEST(RelationsModel, EveryWriteIsReadBack) {
  CheckWritesReadBack({
      {"a relation accepted shows on both sides",
       "ZR_MESSENGER_USERS_FRIEND_ACCEPT",
       SlotsWith(7, {{0, "501"}, {1, "1"}, {2, "1001"}, {3, "2001"}}),
       {1, "OK"},
       {{"GET_RELATIONS_CONTACTS_LIST", Relations("2001"), 2, "^2104`"},
        {"GET_RELATIONS_CONTACTS_LIST", Relations("2104"), 2, "2001`"},
        {"GET_RELATIONS_CONTACTS_LIST", Relations("2104"), 0, "^4$"},
        {"ACCOUNT_SUBSCRIPTIONS_LIST", SlotsWith(22, {{0, "2104"}, {6, "3"}}), 2, "^4$"},
        {"GET_RELATIONS_SHIP", SlotsWith(12, {{0, "2001"}, {1, "2104"}}), 1, "Already related"}}},
      {"a request sent waits on the other side",
       "ZR_MESSENGER_FRIEND_REQUEST",
       SlotsWith(7, {{1, "2001"}, {2, "2106"}, {3, "Shall we trade?"}}),
       {0, "OK"},
       {{"GET_RELATIONS_CONTACTS_LIST", Pending("2106"), 2, "2001`"},
        {"GET_RELATIONS_CONTACTS_LIST", Invitations("2106"), 2, "2001`"},
        {"GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2106"}, {5, "1"}}), 1, "^1$"}}},
      {"a request cancelled leaves the invitation to invite again",
       "ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL",
       SlotsWith(3, {{0, "503"}}),
       {0, "OK"},
       {{"GET_RELATIONS_SHIP", SlotsWith(12, {{0, "2001"}, {1, "2105"}}), 0, "^0$"},
        {"GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2001"}, {5, "1"}}), 1, "^5$"}}},
      {"a side switched off",
       "ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE",
       SlotsWith(3, {{0, "502"}, {1, "1"}, {2, "2101"}}),
       {1, "OK"},
       {{"GET_RELATIONS_CONTACTS_LIST", Relations("2101"), 11, "^1`"}}},
      {"an open group joined",
       "ACCOUNT_GROUP_MEMBER_ADD",
       SlotsWith(11, {{0, "84"}, {1, "2001"}, {2, "1001"}, {3, "0"}, {4, "0"}}),
       {0, "OK"},
       {{"ACCOUNT_GROUP_LIST", SlotsWith(11, {{0, "1001"}, {1, "2001"}}), 1, "84`"},
        {"ACCOUNT_GROUP_INFOS", SlotsWith(12, {{0, "84"}}), 3, "^13$"},
        {"ACCOUNT_GROUP_MEMBERS_LIST_HEADER", SlotsWith(7, {{0, "84"}, {1, "2001"}}), 15, "^1`"},
        {"ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{0, "Bulk buyers"}, {1, "2001"}, {4, "3"}}),
         5, "^13 members`"}}},
      {"a closed group's join waits for its administrator",
       "ACCOUNT_GROUP_MEMBER_ADD",
       SlotsWith(11, {{0, "86"}, {1, "2001"}, {2, "1001"}, {3, "0"}, {4, "0"}}),
       {1, "1"},
       {{"GET_RELATIONS_CONTACTS_LIST", Invitations("2103"), 2, "2001`"},
        {"ACCOUNT_GROUP_MEMBERS_LIST", SlotsWith(12, {{0, "86"}, {3, "1"}}), 3, "^2001`$"}}},
      {"a join accepted from the invitations (the user asking first)",
       "ACCOUNT_GROUP_ACCEPT_MEMBER",
       SlotsWith(7, {{0, "81"}, {1, "2209"}, {2, "1209"}, {3, "2001"}, {4, "1001"}}),
       {0, "OK"},
       {{"ACCOUNT_GROUP_INFOS", SlotsWith(12, {{0, "81"}}), 3, "^56$"}}},
      {"a join accepted",
       "ACCOUNT_GROUP_ACCEPT_MEMBER",
       SlotsWith(7, {{0, "81"}, {1, "2001"}, {2, "1001"}, {3, "2209"}, {4, "1209"}}),
       {0, "OK"},
       {{"ACCOUNT_GROUP_LIST", SlotsWith(11, {{0, "1209"}, {1, "2209"}}), 1, "(^|`)81`"},
        {"ACCOUNT_GROUP_INFOS", SlotsWith(12, {{0, "81"}}), 3, "^56$"},
        {"GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, "2001"}, {5, "1"}}), 1, "^5$"}}},
      {"a group made",
       "ACCOUNT_GROUP_SAVE",
       SlotsWith(12, {{0, "0"},
                      {1, "1001"},
                      {2, "2001"},
                      {3, "Night market"},
                      {4, "After dark"},
                      {5, "1"},
                      {7, "2101"}}),
       {0, "OK"},
       {{"ACCOUNT_GROUP_LIST", SlotsWith(11, {{0, "1001"}, {1, "2001"}}), 2, "Night market`"},
        {"ZR_USERS_SUGGESTIONS_FINAL", SlotsWith(22, {{0, "night"}, {1, "2001"}, {4, "3"}}), 5,
         "^1 members`"}}},
      {"a member made administrator",
       "ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS",
       SlotsWith(7, {{0, "81"}, {1, "2104"}, {2, "7"}, {3, "1"}, {4, "0"}}),
       {0, "OK"},
       {{"ACCOUNT_GROUP_MEMBERS_LIST_HEADER", SlotsWith(7, {{0, "81"}, {1, "2001"}}), 1, "^3,4`"}}},
      {"a link added",
       "ACCOUNT_LINKS_ADD",
       SlotsWith(7, {{0, "1001"}, {1, "2001"}, {2, "5030"}, {3, "6030"}, {4, "1"}}),
       {0, "OK"},
       {{"ACCOUNT_LINKS_LIST", SlotsWith(11, {{2, "2001"}}), 3, "6030`"}}},
      {"a link deleted",
       "ACCOUNT_LINKS_DELETE",
       SlotsWith(3, {{0, "11"}}),
       {0, "OK"},
       {{"ACCOUNT_LINKS_LIST", SlotsWith(11, {{2, "2001"}}), 0, "^1$"}}},
  });
}

// Writes the platform refuses leave everything as it was.
TEST(RelationsModel, RefusedWritesChangeNothing) {
  DemoPlatform demo;
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    int slot;
    const char* answer;
  } refused[] = {
      {"accepting one's own request", "ZR_MESSENGER_USERS_FRIEND_ACCEPT",
       SlotsWith(7, {{0, "503"}, {1, "1"}, {3, "2001"}}), 1, "NO"},
      {"accepting what is no request", "ZR_MESSENGER_USERS_FRIEND_ACCEPT",
       SlotsWith(7, {{0, "999"}, {1, "1"}, {3, "2001"}}), 1, "NO"},
      {"asking someone related", "ZR_MESSENGER_FRIEND_REQUEST",
       SlotsWith(7, {{1, "2001"}, {2, "2102"}}), 1, "Already related"},
      {"asking twice", "ZR_MESSENGER_FRIEND_REQUEST", SlotsWith(7, {{1, "2105"}, {2, "2001"}}), 1,
       "Request already sent"},
      {"joining a group twice", "ACCOUNT_GROUP_MEMBER_ADD", SlotsWith(11, {{0, "81"}, {1, "2001"}}),
       1, "Already member"},
      {"joining a secret group", "ACCOUNT_GROUP_MEMBER_ADD",
       SlotsWith(11, {{0, "85"}, {1, "2001"}}), 0, "NO"},
      {"accepting in a group one does not run", "ACCOUNT_GROUP_ACCEPT_MEMBER",
       SlotsWith(7, {{0, "81"}, {1, "2301"}, {3, "2209"}}), 0, "NO"},
      {"the founder stepping down", "ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS",
       SlotsWith(7, {{0, "81"}, {1, "2001"}, {3, "0"}}), 0, "NO"},
      {"a title the window has not", "ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS",
       SlotsWith(7, {{0, "81"}, {1, "2104"}, {2, "99"}, {3, "0"}, {4, "0"}}), 0, "NO"},
      {"a group without a name", "ACCOUNT_GROUP_SAVE",
       SlotsWith(12, {{0, "0"}, {2, "2001"}, {5, "0"}}), 0, "NO"},
      {"linking a page twice", "ACCOUNT_LINKS_ADD",
       SlotsWith(7, {{1, "2001"}, {2, "5010"}, {3, "6010"}, {4, "1"}}), 1,
       "This account is already linked."},
      {"deleting no link", "ACCOUNT_LINKS_DELETE", SlotsWith(3, {{0, "999"}}), 0, "NO"},
  };
  const auto counts = [&demo] {
    return demo.Model().Rows(QStringLiteral(
        "SELECT (SELECT group_concat(id || status) FROM relations), (SELECT group_concat(id || "
        "status) FROM "
        "memberships), (SELECT COUNT(*) FROM links), (SELECT COUNT(*) FROM social_groups)"));
  };
  const auto before = counts();
  for (const auto& r : refused)
    EXPECT_EQ(demo.Ask(QString::fromLatin1(r.command), r.slotList).reply.value(r.slot),
              QString::fromLatin1(r.answer))
        << r.what;
  EXPECT_EQ(counts(), before);
}

// Wholesale buyers is one group row: the search, the page's list, the editor,
// the header and the members list tell the same type and the same members.
TEST(RelationsModel, AGroupIsTheSameWhereverItShows) {
  DemoPlatform demo;
  const QStringList search =
      Ask(demo, "ZR_USERS_SUGGESTIONS_FINAL", {{0, "Wholesale buyers"}, {1, "2001"}, {4, "3"}});
  ASSERT_EQ(Cells(search.value(2)).value(0), "81");
  const QString type = Cells(search.value(3)).value(0);
  EXPECT_EQ(type, "1");  // closed
  const QStringList infos = Ask(demo, "ACCOUNT_GROUP_INFOS", {{0, "81"}, {1, "2001"}}, 12);
  const QStringList load = Ask(demo, "ACCOUNT_GROUP_LOAD", {{0, "81"}}, 5);
  const QStringList header =
      Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST_HEADER", {{0, "81"}, {1, "2001"}}, 7);
  const QStringList list = Ask(demo, "ACCOUNT_GROUP_LIST", {{0, "1001"}, {1, "2001"}}, 11);
  EXPECT_EQ(infos.value(2), type);
  EXPECT_EQ(load.value(2), type);
  EXPECT_EQ(Cells(header.value(16)).value(0), type);
  EXPECT_EQ(Cells(list.value(4)).value(Cells(list.value(1)).indexOf("81")), type);
  // One count of members: the search, the infos, the header's three totals, the list's pages.
  const int members = infos.value(3).toInt();
  EXPECT_EQ(Cells(search.value(5)).value(0), QStringLiteral("%1 members").arg(members));
  int told = 0;
  for (int category = 1; category <= 3; ++category)
    told += Cells(header.value(category)).value(0).section(u',', 1).toInt();
  EXPECT_EQ(told, members);
  const QStringList first =
      Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST", {{0, "81"}, {3, "2"}, {10, "-1"}}, 12);
  EXPECT_EQ(first.value(24).toInt(), (members + 7) / 8);
  // The account's list holds the group, so its header counts the viewer in: no join offered.
  EXPECT_EQ(Cells(header.value(15)).value(0), "1");
  EXPECT_EQ(Ask(demo, "ACCOUNT_GROUP_MEMBER_ADD", {{0, "81"}, {1, "2001"}}, 11).value(1),
            "Already member");
}

// The row (columns 1 to 29) of `id` among what the header search of `text`
// among things of `kind` finds for `viewer`; none when it is not found.
QStringList SearchRow(DemoPlatform& demo, const char* text, const QString& viewer, const char* kind,
                      const char* id) {
  const QStringList found =
      Ask(demo, "ZR_USERS_SUGGESTIONS_FINAL", {{0, text}, {1, viewer}, {3, "-1"}, {4, kind}});
  const qsizetype row = Cells(found.value(2)).indexOf(QLatin1String(id));
  QStringList cells;
  for (int column = 1; row >= 0 && column <= 29; ++column)
    cells << Cells(found.value(column)).value(row);
  return cells;
}

// A secret group keeps its members and its posts to the accounts inside it:
// every command that shows them answers an outsider as if there were none,
// and a member or the founder's own page as it answers for any group. Its
// name, description and founder are no secret.
TEST(RelationsModel, ASecretGroupShowsItsMembersAndPostsOnlyToItsInsiders) {
  struct Viewer {
    const char* who;
    QString user, account;
    bool inside;
  };
  const Viewer viewers[] = {{"an outsider", "2001", "1001", false},
                            {"a member", "2103", "1103", true},
                            {"the founder's page", "2102", "1102", true}};
  // 85 is secret, founded by 2102 (page 1102); 8305 is a post in it, which
  // its member 2103 shares on page 1103 below.
  const struct {
    const char* what;
    std::function<bool(DemoPlatform&, const Viewer&)> shows;
  } probes[] = {
      {"the founder page's groups",
       [](DemoPlatform& demo, const Viewer& v) {
         return Cells(Ask(demo, "ACCOUNT_GROUP_LIST", {{0, "1102"}, {1, "2102"}, {2, v.user}}, 11)
                          .value(1))
             .contains("85");
       }},
      {"its infos' members and founder",
       [](DemoPlatform& demo, const Viewer& v) {
         const QStringList infos = Ask(demo, "ACCOUNT_GROUP_INFOS", {{0, "85"}, {1, v.user}}, 12);
         return infos.value(3) != u"0" || infos.value(5) != u"0";
       }},
      {"its header's faces and counts",
       [](DemoPlatform& demo, const Viewer& v) {
         const QStringList header =
             Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST_HEADER", {{0, "85"}, {1, v.user}}, 7);
         return !Cells(header.value(6)).value(0).isEmpty() ||
                Cells(header.value(3)).value(0) != u"0,0";
       }},
      {"its members list",
       [](DemoPlatform& demo, const Viewer& v) {
         return Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST", {{0, "85"}, {1, v.user}, {10, "-1"}}, 12)
                    .value(0) != u"0";
       }},
      {"its feed",
       [](DemoPlatform& demo, const Viewer& v) {
         return Ask(demo, "ZR_SOCIAL_ACTIVITIES_LIST",
                    {{0, "1102"}, {3, "0"}, {6, "0"}, {8, "85"}, {9, v.account}}, 15)
                    .value(0) != u"0";
       }},
      {"its post asked alone",
       [](DemoPlatform& demo, const Viewer& v) {
         return Ask(demo, "ZR_SOCIAL_ACTIVITIES_LIST",
                    {{0, "1102"}, {3, "0"}, {6, "8305"}, {9, v.account}}, 15)
                    .value(0) != u"0";
       }},
      {"its post shared on a member's page",
       [](DemoPlatform& demo, const Viewer& v) {
         const QStringList feed =
             Ask(demo, "ZR_SOCIAL_ACTIVITIES_LIST",
                 {{0, "1103"}, {3, "0"}, {6, "0"}, {8, "0"}, {9, v.account}}, 15);
         return Cells(feed.value(17)).contains("8305");  // the item each row shows
       }},
      {"the members a search of its name tells",
       [](DemoPlatform& demo, const Viewer& v) {
         const QStringList row = SearchRow(demo, "Saturday stall keepers", v.user, "3", "85");
         return row.value(5 - 1) != u"0 members" || !row.value(21 - 1).isEmpty();
       }},
      {"a search of its post's words",
       [](DemoPlatform& demo, const Viewer& v) {
         return !SearchRow(demo, "Stall 12 is free", v.user, "1", "8305").isEmpty();
       }},
  };
  for (const Viewer& viewer : viewers) {
    SCOPED_TRACE(viewer.who);
    DemoPlatform demo;
    ASSERT_EQ(
        Ask(demo, "DO_SOCIAL_SHARE_ITEM",
            {{0, "8305"}, {3, "4"}, {4, "2"}, {6, "Who wants it?"}, {7, "1103"}, {8, "2103"}}, 12)
            .value(0),
        "OK");
    for (const auto& probe : probes)
      EXPECT_EQ(probe.shows(demo, viewer), viewer.inside) << probe.what;
    // The group itself is no secret: its name finds it.
    EXPECT_FALSE(SearchRow(demo, "Saturday stall keepers", viewer.user, "3", "85").isEmpty());
  }
}

// A member's title, text and index, as the members list tells it to `viewer`, by user.
QHash<QString, QPair<QString, QString>> ListedTitles(DemoPlatform& demo, const QString& group,
                                                     const QString& viewer) {
  QHash<QString, QPair<QString, QString>> titles;
  for (int page = 1, pages = 1; page <= pages; ++page) {
    const QStringList list =
        Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST",
            {{0, group}, {1, viewer}, {3, "2"}, {10, QString::number(page)}}, 12);
    pages = list.value(24).toInt();
    const QStringList users = Cells(list.value(3));
    for (qsizetype row = 0; row < users.size(); ++row)
      titles.insert(users[row], {Cells(list.value(4)).value(row), Cells(list.value(9)).value(row)});
  }
  return titles;
}

// A member has one title: the group page's faces and the members list tell
// the same text and index, one text per index, also after the title changes;
// the page's founders (the administrators) are titled as founders.
TEST(RelationsModel, AMemberHasOneTitleWhereverItShows) {
  DemoPlatform demo;
  const QString viewer = QStringLiteral("2102");  // inside the three, the secret 121 too
  const auto check = [&demo, &viewer](const QString& group) {
    SCOPED_TRACE(group.toStdString());
    const QHash<QString, QPair<QString, QString>> listed = ListedTitles(demo, group, viewer);
    const QStringList header =
        Ask(demo, "ACCOUNT_GROUP_MEMBERS_LIST_HEADER", {{0, group}, {1, viewer}}, 7);
    const QStringList users = Cells(header.value(6));
    const int founders = Cells(header.value(1)).value(0).section(u',', 0, 0).toInt();
    ASSERT_GT(founders, 0);
    for (qsizetype face = 0; face < users.size(); ++face) {
      const QPair<QString, QString> shown{Cells(header.value(7)).value(face),
                                          Cells(header.value(9)).value(face)};
      EXPECT_EQ(listed.value(users[face]), shown) << users[face].toStdString();
      if (face < founders) {
        EXPECT_TRUE(shown.first == u"Founder" || shown.first == u"Co founder")
            << users[face].toStdString() << " " << shown.first.toStdString();
      }
    }
    QHash<QString, QString> textOf;
    for (const auto& [text, index] : listed) {
      EXPECT_EQ(textOf.value(index, text), text) << "index " << index.toStdString();
      textOf.insert(index, text);
    }
  };
  for (const char* group : {"81", "84", "121"}) check(QString::fromLatin1(group));
  ASSERT_EQ(Ask(demo, "ACCOUNT_GROUP_MEMBERS_SAVE_DETAILS",
                {{0, "81"}, {1, "2104"}, {2, "26"}, {3, "0"}, {4, "0"}}, 7)
                .value(0),
            "OK");
  EXPECT_EQ(ListedTitles(demo, "81", viewer).value("2104"),
            (QPair<QString, QString>{"Treasurer", "26"}));
  check("81");
}

// A page is never suggested to itself nor to who follows it; the subscribers it
// is suggested with are its subscribers list.
TEST(RelationsModel, PagesSuggestedAreOthersWithTheirOwnSubscribers) {
  DemoPlatform demo;
  for (const auto& [account, user] :
       {std::pair{"5010", "6010"}, {"1001", "2001"}, {"5005", "6006"}}) {
    SCOPED_TRACE(account);
    const QStringList suggested =
        Ask(demo, "GET_RELATIONS_PAGES_SUGGESTION", {{0, user}, {1, account}, {3, "50"}}, 7);
    const QStringList pages = Cells(suggested.value(5));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_FALSE(pages.contains(account));
    const QStringList followed =
        Cells(Ask(demo, "ACCOUNT_SUBSCRIPTIONS_LIST", {{0, user}, {6, "1"}, {10, "-1"}}).value(8));
    for (const QString& page : followed) EXPECT_FALSE(pages.contains(page)) << page.toStdString();
    const QStringList pageUsers = Cells(suggested.value(2));
    const QStringList counts = Cells(suggested.value(3));
    for (qsizetype row = 0; row < pages.size(); ++row)
      EXPECT_EQ(
          counts.value(row),
          Ask(demo, "ACCOUNT_SUBSCRIPTIONS_LIST", {{0, pageUsers.value(row)}, {6, "2"}}).value(2))
          << pages.value(row).toStdString();
  }
}

// Fresh Farm's page asks Demo Shop to subscribe with the relations who did;
// Awa's page and Demo Shop's relations read one edge.
TEST(RelationsModel, ThePageHeaderReadsTheSameEdgesAsTheLists) {
  DemoPlatform demo;
  const QStringList farm =
      Ask(demo, "GET_RELATIONS_SHIP", {{0, "2001"}, {1, "6010"}, {5, "5010"}}, 12);
  ASSERT_EQ(farm.value(0), "0");
  const QStringList subscribers =
      Cells(Ask(demo, "ACCOUNT_SUBSCRIPTIONS_LIST", {{0, "6010"}, {6, "2"}}).value(12));
  const QStringList related =
      Cells(Ask(demo, "GET_RELATIONS_CONTACTS_LIST", {{0, "2001"}, {1, "1"}}, 15).value(2));
  QStringList both;
  for (const QString& user : subscribers)
    if (related.contains(user)) both << user;
  EXPECT_EQ(farm.value(1).toInt(), both.size());
  EXPECT_EQ(Cells(farm.value(3)), both);

  ASSERT_TRUE(related.contains("6006"));
  EXPECT_NE(Ask(demo, "GET_RELATIONS_SHIP", {{0, "2001"}, {1, "6006"}, {5, "5005"}}, 12).value(0),
            "0");
  // Awa's relations are hers, listed for her relations counter.
  const QStringList awa =
      Cells(Ask(demo, "GET_RELATIONS_CONTACTS_LIST", {{0, "6006"}, {1, "1"}}, 15).value(2));
  EXPECT_EQ(Ask(demo, "ACCOUNT_SUBSCRIPTIONS_LIST", {{0, "6006"}, {6, "3"}}).value(2).toInt(),
            awa.size());
}

// The invitation count is the invitations listed, page after page as the
// notification centre asks them (past the rows it placed).
TEST(RelationsModel, TheInvitationCountIsItsList) {
  DemoPlatform demo;
  for (const sim::ModelRow& user : demo.Model().Rows(QStringLiteral("SELECT id FROM users"))) {
    const QString id = user.value(0).toString();
    QStringList listed;
    for (int placed = 0; placed < 100;) {
      const QStringList page =
          Cells(demo.Ask("GET_RELATIONS_CONTACTS_LIST", SlotsWith(15, {{0, id},
                                                                       {1, "0"},
                                                                       {2, "0"},
                                                                       {4, QString::number(placed)},
                                                                       {6, "0"},
                                                                       {7, "2"}}))
                    .reply.value(1));
      if (page.isEmpty()) break;
      listed += page;
      placed += int(page.size());
    }
    EXPECT_EQ(listed.removeDuplicates(), 0) << id.toStdString();
    EXPECT_EQ(Ask(demo, "GET_RELATIONS_CONTACTS_LIST", {{0, id}, {1, "0"}, {2, "0"}, {5, "1"}}, 15)
                  .value(1)
                  .toInt(),
              listed.size())
        << id.toStdString();
  }
}

// The invitations hold the pending list's requests and the group joins the
// user administers; people suggested are never the user nor someone asked.
TEST(RelationsModel, InvitationsAndSuggestionsKeepToTheEdges) {
  DemoPlatform demo;
  QStringList invitations = demo.Ask("GET_RELATIONS_CONTACTS_LIST", Invitations("2001")).reply;
  // The rest of the invitations, past the first page.
  for (const char* placed : {"3", "6"}) {
    const QStringList more = Ask(demo, "GET_RELATIONS_CONTACTS_LIST",
                                 {{0, "2001"}, {4, placed}, {6, "0"}, {7, "2"}}, 15);
    for (int column : {1, 18}) invitations[column] += more.value(column);
  }
  const QStringList pending = demo.Ask("GET_RELATIONS_CONTACTS_LIST", Pending("2001")).reply;
  const QStringList kinds = Cells(invitations.value(18));
  QStringList requests;
  for (qsizetype row = 0; row < kinds.size(); ++row)
    if (kinds[row] == u"1") requests << Cells(invitations.value(1)).value(row);
  QStringList pendingIds = Cells(pending.value(1));
  std::sort(requests.begin(), requests.end());
  std::sort(pendingIds.begin(), pendingIds.end());
  EXPECT_EQ(requests, pendingIds);
  EXPECT_TRUE(kinds.contains("2"));

  const QStringList people =
      Cells(Ask(demo, "GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION", {{0, "2001"}, {5, "50"}}, 7)
                .value(2));
  ASSERT_FALSE(people.isEmpty());
  const QStringList known =
      Cells(demo.Ask("GET_RELATIONS_CONTACTS_LIST", Relations("2001")).reply.value(2)) +
      Cells(pending.value(2)) + QStringList{"2001"};
  for (const QString& user : known) EXPECT_FALSE(people.contains(user)) << user.toStdString();
}

TEST(RelationsModel, TheHeaderSearchFindsPagesByAnyPartOfTheirName) {
  DemoPlatform demo;
  for (const char* kind : {"0", "2"})
    EXPECT_TRUE(Cells(Ask(demo, "ZR_USERS_SUGGESTIONS_FINAL",
                          {{0, "Mama"}, {1, "2001"}, {3, "-1"}, {4, kind}})
                          .value(15))
                    .contains("Mama Ngo Foods"))
        << kind;
  const QStringList all =
      Ask(demo, "ZR_USERS_SUGGESTIONS_FINAL", {{0, "a"}, {1, "2001"}, {3, "-1"}, {4, "2"}});
  QStringList names;
  for (int page = 1; page <= all.value(31).toInt(); ++page)
    names += Cells(Ask(demo, "ZR_USERS_SUGGESTIONS_FINAL",
                       {{0, "a"}, {1, "2001"}, {3, QString::number(page)}, {4, "2"}})
                       .value(15));
  EXPECT_EQ(names.size(), all.value(30).toInt());
  EXPECT_EQ(names.removeDuplicates(), 0);
}

}  // namespace
}  // namespace zr::test::model::relations
