// The activity feed over the demo model: pages, groups, one activity alone,
// news, posts written and the texts a share shows.
#include <map>

#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::activities {
namespace {

QStringList Slots(std::initializer_list<std::pair<int, QString>> values, int size) {
  QStringList s(size);
  for (const auto& [slot, value] : values) s[slot] = value;
  return s;
}
const QString kId = QStringLiteral("{id}");

// A page of `page`'s feed after the rows `shown`, as Demo Shop asks it.
QStringList Page(const QString& page, const QString& shown = {}) {
  return Slots({{0, page},
                {2, "2001"},
                {3, QString::number(shown.isEmpty() ? 0 : shown.count(u',') + 1)},
                {4, shown},
                {6, "0"},
                {8, "0"},
                {9, "1001"}},
               15);
}
QStringList Single(const QString& activity) {
  return Slots({{0, "1001"}, {2, "2001"}, {3, "0"}, {6, activity}, {9, "1001"}}, 15);
}
QStringList NewerThan(const QString& latest) {
  return Slots(
      {{0, "1001"}, {1, "2001"}, {2, "2001"}, {3, "0"}, {5, latest}, {6, "0"}, {9, "1001"}}, 15);
}
QStringList Post(const QString& account, const QString& user, const QString& text,
                 const QString& group = "0") {
  return Slots({{0, account}, {1, user}, {2, text}, {3, "4"}, {4, group}, {5, "0"}, {14, "1"}}, 20);
}
// The columns of row `row` of a list reply, slots 2 to 60.
QStringList RowOf(const QStringList& reply, int row) {
  QStringList cells;
  for (int slot = 2; slot <= 60; ++slot) cells << Cells(reply.value(slot)).value(row);
  return cells;
}

TEST(ActivityModel, EveryIdIsRead) {
  const EmptyReply noRows{0, QStringLiteral("0")};
  CheckIdsRead({
      {"ZR_SOCIAL_ACTIVITIES_LIST", Page(kId), "1001", "5005", noRows},
      {"ZR_SOCIAL_ACTIVITIES_LIST", Single(kId), "7001", "8013", noRows},
      {"ZR_SOCIAL_ACTIVITIES_LIST",
       Slots({{0, "1001"}, {3, "0"}, {6, "0"}, {8, kId}, {9, "1001"}}, 15), "81", "82", noRows},
      {"GET_SOCIAL_SHARE_ITEM_INFOS", Slots({{0, kId}, {4, "2"}}, 7), "7001", "8013", {0, ""}},
      {"GET_SOCIAL_SHARE_ITEM_INFOS", Slots({{2, kId}, {4, "1"}}, 7), "9101", "9508", {0, ""}},
  });
}

// Walked page by page, a feed shows each of its activities once, each row as
// the activity asked alone shows it, its picture count that of its pictures,
// and its comment counter the thread the row's id opens.
TEST(ActivityModel, EveryFeedRowIsItsActivityAndItsCounters) {
  DemoPlatform demo;
  for (const QString page : {"1001", "5005", "1101"}) {
    SCOPED_TRACE(page.toStdString());
    QStringList shown;
    for (int asked = 0; asked < 20; ++asked) {
      const QStringList reply =
          demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Page(page, shown.join(u','))).reply;
      const int rows = reply.value(0).toInt();
      if (rows == 0) break;
      EXPECT_LE(rows, 5);
      for (int row = 0; row < rows; ++row) {
        const QStringList cells = RowOf(reply, row);
        const QString id = cells.value(0);
        EXPECT_FALSE(shown.contains(id)) << "shown twice: " << id.toStdString();
        shown << id;
        EXPECT_EQ(cells, RowOf(demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Single(id)).reply, 0));
        const QString pictures = cells.value(12 - 2);
        EXPECT_EQ(cells.value(8 - 2).toInt(), pictures.split(u',', Qt::SkipEmptyParts).size())
            << id.toStdString();
        const QString counted =
            demo.Ask("GET_PROD_SOCIAL_QUICK_INFOS", Slots({{0, cells.value(17 - 2)},
                                                           {1, "-1"},
                                                           {2, "2001"},
                                                           {4, id},
                                                           {5, "4"},
                                                           {13, "0"}},
                                                          18))
                .reply.value(2);
        const QString listed = demo.Ask("PROD_COMMENT_LIST", Slots({{1, "0"},
                                                                    {2, "-1"},
                                                                    {3, cells.value(17 - 2)},
                                                                    {5, "4"},
                                                                    {8, "2001"},
                                                                    {9, "0"}},
                                                                   22))
                                   .reply.value(1);
        EXPECT_EQ(counted, listed) << id.toStdString();
      }
    }
    EXPECT_EQ(shown.size(),
              demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM activities WHERE grp = 0 AND "
                                                "(account = ? OR target_account = ?)"),
                                 {page.toLongLong(), page.toLongLong()}));
  }
}

// A row that tells what someone did to another names that other, on the
// page and in the share dialog.
TEST(ActivityModel, AVerbRowNamesItsObject) {
  DemoPlatform demo;
  const struct {
    const char* activity;
    QString feedText;   // slot 5
    QString shareText;  // the share dialog's text
  } cases[] = {
      {"8002", "is now related to Demo Shop", "Awa Ndiaye is now related to Demo Shop"},
      {"8003", "subscribed to the page of Demo Shop",
       "Awa Ndiaye subscribed to the page of Demo Shop"},
      {"8008", "changed the page photo of Demo Shop",
       "Awa Ndiaye changed the page photo of Demo Shop"},
      {"8006", "accepted the relation of", "Awa Ndiaye accepted the relation of Demo Shop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activity);
    const QStringList row = RowOf(
        demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST",
                 Slots({{0, "5005"}, {2, "6006"}, {3, "0"}, {6, c.activity}, {9, "5005"}}, 15))
            .reply,
        0);
    EXPECT_EQ(row.value(5 - 2), c.feedText);
    EXPECT_EQ(row.value(29 - 2), "Demo Shop");  // the name the client adds after the verb
    EXPECT_EQ(demo.Ask("GET_SOCIAL_SHARE_ITEM_INFOS", Slots({{0, c.activity}, {4, "2"}}, 7)).reply,
              (QStringList{"Awa Ndiaye", c.shareText}));
  }
}

TEST(ActivityModel, APostIsReadBackInItsFeeds) {
  CheckWritesReadBack({
      {"a post on the page",
       "ZR_ACTIVITIES_POST_PUBLISH",
       Post("1001", "2001", "Fresh fish"),
       {0, "OK"},
       {{"ZR_SOCIAL_ACTIVITIES_LIST", Page("1001"), 11, "^Fresh fish`"},
        {"ZR_SOCIAL_ACTIVITIES_LIST", NewerThan("8013"), 11, "^Fresh fish`$"}}},
      {"a post in a group",
       "ZR_ACTIVITIES_POST_PUBLISH",
       Post("1001", "2001", "Rice at 18000", "81"),
       {0, "OK"},
       {{"ZR_SOCIAL_ACTIVITIES_LIST",
         Slots({{0, "1001"}, {3, "0"}, {6, "0"}, {8, "81"}, {9, "1001"}}, 15), 11,
         "^Rice at 18000`"}}},
  });
}

QStringList Share(const QString& activity, const QString& words) {
  return Slots({{0, activity}, {3, "4"}, {4, "2"}, {6, words}, {7, "1101"}, {8, "2101"}}, 12);
}
QStringList SharePhoto(const QString& picture, const QString& words) {
  return Slots({{0, "1001"},
                {1, "71"},
                {2, picture},
                {3, "1"},
                {4, "1"},
                {6, words},
                {7, "1101"},
                {8, "2101"}},
               12);
}
// A share's own slots, the rest being those of the item it shows.
const QList<int> kSharersSlots{2,  3,  4,  5,  13, 16, 17, 18, 19, 20,
                               21, 22, 25, 32, 33, 40, 41, 43, 44, 45};
// Counters of an activity or a picture as their feed items ask them: slot 4 their shares.
QStringList Counters(const QString& activity) {
  return Slots({{0, activity}, {1, "-1"}, {2, "2001"}, {4, activity}, {5, "4"}, {13, "0"}}, 18);
}
QStringList PhotoCounters(const QString& picture) {
  return Slots({{0, "1001"}, {1, picture}, {2, "2001"}, {5, "1"}, {13, "0"}}, 18);
}

// A share is the first item of the sharer's feed: the sharer's words beside
// the item it shares, shown as that item is shown alone (a post, photos, a
// publication; a share shares what it shares), referring to that item, whose
// share counter counts it. A photo shared is shown as its own: its page, its
// caption, the page's user.
TEST(ActivityModel, AShareIsReadBackFromTheSharersFeed) {
  const struct {
    const char* what;
    QStringList slotList;
    QString shown;  // the activity whose item it shows; none for a photo
    std::map<int, QString> slotValues;
    QStringList counters;
  } cases[] = {
      {"a post", Share("7001", "Worth a visit"), "7001", {}, Counters("7001")},
      {"photos added", Share("8010", ""), "8010", {}, Counters("8010")},
      {"a publication", Share("8012", "Good oil"), "8012", {}, Counters("8012")},
      {"a share", Share("8403", "Again"), "7001", {}, Counters("7001")},
      {"a photo",
       SharePhoto("9101", "Our stall"),
       {},
       {{6, "1"}, {7, "1001"}, {8, "1"}, {9, "71"}, {10, "2001"}, {11, "Shop front"}, {12, "9101"}},
       PhotoCounters("9101")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoPlatform demo;
    const int sharesBefore =
        demo.Ask("GET_PROD_SOCIAL_QUICK_INFOS", c.counters).reply.value(4).toInt();
    ASSERT_EQ(demo.Ask("DO_SOCIAL_SHARE_ITEM", c.slotList).reply, QStringList{"OK"});
    const QStringList row = RowOf(demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Page("1101")).reply, 0);
    const QString id = row.value(2 - 2);
    EXPECT_EQ(id, QString::number(demo.Model().LastId()));
    EXPECT_EQ(row.value(3 - 2), "1101");
    EXPECT_EQ(row.value(4 - 2), "2101");
    EXPECT_EQ(row.value(18 - 2), "1");
    EXPECT_EQ(row.value(22 - 2), c.slotList.value(6));
    EXPECT_EQ(row.value(25 - 2), "Ama Owusu");
    for (const auto& [slot, value] : c.slotValues) EXPECT_EQ(row.value(slot - 2), value) << slot;
    EXPECT_EQ(demo.Ask("GET_PROD_SOCIAL_QUICK_INFOS", c.counters).reply.value(4).toInt(),
              sharesBefore + 1);
    EXPECT_EQ(row.value(17 - 2), c.shown.isEmpty() ? id : c.shown);
    if (c.shown.isEmpty()) continue;
    const QStringList shown =
        RowOf(demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Single(c.shown)).reply, 0);
    for (int slot = 2; slot <= 60; ++slot)
      if (!kSharersSlots.contains(slot))
        EXPECT_EQ(row.value(slot - 2), shown.value(slot - 2)) << slot;
  }
}

// A post has one time: the same in every list that shows it, today's.
TEST(ActivityModel, APostHasOneTime) {
  DemoPlatform demo;
  const sim::FoundReply posted =
      demo.Ask("ZR_ACTIVITIES_POST_PUBLISH", Post("5005", "6006", "Tea"));
  ASSERT_EQ(posted.reply.value(0), "OK");
  const QString id = posted.reply.value(1);
  const QStringList lists[] = {
      demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Page("5005")).reply,
      demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST", Single(id)).reply,
      demo.Ask("ZR_SOCIAL_ACTIVITIES_LIST",
               Slots({{0, "5005"}, {3, "0"}, {5, "8013"}, {6, "0"}, {9, "5005"}}, 15))
          .reply};
  const QString time = Cells(lists[1].value(13)).value(0);
  EXPECT_TRUE(time.startsWith(demo.Model().Today().toString(QStringLiteral("d/M/yyyy"))))
      << time.toStdString();
  for (const QStringList& reply : lists) {
    EXPECT_EQ(Cells(reply.value(2)).value(0), id);
    EXPECT_EQ(Cells(reply.value(13)).value(0), time);
  }
}

// A post with nothing to say, of no account or user, or in no group is
// refused, and no feed shows it.
TEST(ActivityModel, RefusedPostsChangeNothing) {
  const struct {
    const char* what;
    QStringList slotList;
  } cases[] = {
      {"no text", Post("1001", "2001", "  ")},
      {"an unknown account", Post("999999", "2001", "Hello")},
      {"an unknown user", Post("1001", "999999", "Hello")},
      {"an unknown group", Post("1001", "2001", "Hello", "999999")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DemoPlatform demo;
    const qint64 before = demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM activities"));
    EXPECT_EQ(demo.Ask("ZR_ACTIVITIES_POST_PUBLISH", c.slotList).reply.value(0), "NO");
    EXPECT_EQ(demo.Model().Count(QStringLiteral("SELECT COUNT(*) FROM activities")), before);
  }
}

}  // namespace
}  // namespace zr::test::model::activities
