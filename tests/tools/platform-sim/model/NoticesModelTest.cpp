// The notification centre's notices over the demo model: each user's lists
// and counts, a count the new rows of its lists, and a new fan or comment on
// the user's item a new notice.
#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::notices {
namespace {

const char* const kNotices = "GET_SOCIAL_NOTIFICATIONS";

QStringList Count(const QString& user) {
  return SlotsWith(12, {{0, user}, {1, user}, {2, "1"}, {7, "1"}, {8, "0"}});
}
QStringList Page(const QString& user, int held, const char* own, const char* sponsors) {
  return SlotsWith(12, {{0, user}, {1, QString::number(held)}, {3, own}, {4, sponsors}});
}

// The "not seen" cells of every page of one list, as the client pages it.
int NewRows(DemoPlatform& demo, const QString& user, const char* own, const char* sponsors) {
  int unseen = 0;
  for (int held = 0, pages = 0; pages < 100; ++pages) {
    const QStringList reply = demo.Ask(kNotices, Page(user, held, own, sponsors)).reply;
    const int rows = reply.value(0).toInt();
    if (rows == 0) break;
    unseen += int(Cells(reply.value(16)).count(QStringLiteral("0")));
    held += rows;
  }
  return unseen;
}

TEST(NoticesModel, EveryIdIsRead) {
  const QString id = QStringLiteral("{id}");
  CheckIdsRead({
      {kNotices, Page(id, 0, "1", "0"), "2001", "2101", {0, "0"}},
      {kNotices, Page(id, 0, "0", "0"), "2001", "2102", {0, "0"}},
      {kNotices, Count(id), "2001", "2101", {0, "NO"}},
  });
}

// For every user: the count's new notices (all, of the circle) of the
// notifications and of the sponsorings are the rows its lists send as not
// seen; the client tells nothing of what it showed, so sending the lists
// changes no count.
TEST(NoticesModel, EachCountIsTheNewRowsOfItsLists) {
  DemoPlatform demo;
  const sim::ModelRows users = demo.Model().Rows(QStringLiteral("SELECT id FROM users"));
  ASSERT_FALSE(users.isEmpty());
  for (const sim::ModelRow& row : users) {
    const QString user = row.value(0).toString();
    SCOPED_TRACE(user.toStdString());
    const QStringList count = demo.Ask(kNotices, Count(user)).reply;
    ASSERT_EQ(count.value(0), "OK");
    if (user == u"2001") {
      EXPECT_EQ(count.mid(1, 6), QStringList({"6", "2", "2", "0", "0", "0"}));
    }
    for (const char* sponsors : {"0", "1"}) {
      const int circle = NewRows(demo, user, "0", sponsors);
      const int own = NewRows(demo, user, "1", sponsors);
      const int at = QString::fromLatin1(sponsors) == u"1" ? 4 : 1;
      EXPECT_EQ(count.value(at).toInt(), own + circle) << sponsors;
      EXPECT_EQ(count.value(at + 1).toInt(), circle) << sponsors;
      EXPECT_EQ(count.value(at + 2).toInt(), own > 0 ? 2 : circle > 0 ? 1 : 0) << sponsors;
    }
    EXPECT_EQ(demo.Ask(kNotices, Count(user)).reply, count);
  }
}

// A write on one of Demo Shop's items by someone else (a fan, a comment, a
// share): the next count has one more new notice, and the list's first row
// tells it, not seen yet.
TEST(NoticesModel, ANewFanOrCommentOnTheUsersItemIsANewNotice) {
  const struct {
    const char* name;
    const char* command;
    QStringList slotList;
    const char* told;
  } cases[] = {
      {"a fan of a photo with none", "JOIN_FANS",
       SlotsWith(22, {{0, "0"},
                      {1, "9611"},
                      {2, "2104"},
                      {3, "1001"},
                      {8, "1104"},
                      {9, "73"},
                      {10, "1"},
                      {11, "0"},
                      {12, "0"}}),
       "Fatou Diop is now a fan of your photo"},
      {"one more fan of a photo seen", "JOIN_FANS",
       SlotsWith(22, {{0, "0"},
                      {1, "9101"},
                      {2, "2105"},
                      {3, "1001"},
                      {8, "1105"},
                      {9, "71"},
                      {10, "1"},
                      {11, "0"},
                      {12, "0"}}),
       " and 5 others are now fans of your photo"},
      {"a comment on a post", "ZR_INSERT_COMMENT",
       SlotsWith(22, {{0, "Fresh words"},
                      {3, "8301"},
                      {5, "1104"},
                      {11, "4"},
                      {12, "8301"},
                      {15, "0"},
                      {21, "2104"}}),
       "Fatou Diop commented your post"},
      {"a share of a post", "DO_SOCIAL_SHARE_ITEM",
       SlotsWith(12, {{0, "8302"}, {3, "4"}, {4, "2"}, {6, "Read this"}, {7, "1104"}, {8, "2104"}}),
       "Fatou Diop shared your post"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoPlatform demo;
    const int before = demo.Ask(kNotices, Count("2001")).reply.value(1).toInt();
    ASSERT_EQ(demo.Ask(QString::fromLatin1(c.command), c.slotList).reply.value(0), "OK");
    EXPECT_EQ(demo.Ask(kNotices, Count("2001")).reply.value(1).toInt(), before + 1);
    // The list tells it once, not seen yet (the seed's last fans of the
    // photo came later in the day than the demo's clock).
    const QString told = QString::fromLatin1(c.told);
    QStringList seen;
    for (int held = 0, pages = 0; pages < 100; ++pages) {
      const QStringList page = demo.Ask(kNotices, Page("2001", held, "1", "0")).reply;
      const QStringList texts = Cells(page.value(15)), states = Cells(page.value(16));
      if (texts.isEmpty()) break;
      for (qsizetype i = 0; i < texts.size(); ++i)
        if (texts[i].contains(told)) seen << states.value(i);
      held += int(texts.size());
    }
    EXPECT_EQ(seen, QStringList{"0"});
  }
}

// A notice's words are the platform's own: none carries an emotion marker,
// which the client would draw as a picture on every row.
TEST(NoticesModel, NoNoticeCarriesAnEmotionMarker) {
  DemoPlatform demo;
  int told = 0;
  for (const char* user : {"2001", "6010"})
    for (const char* own : {"0", "1"})
      for (const char* sponsors : {"0", "1"})
        for (int held = 0, pages = 0; pages < 100; ++pages) {
          const QStringList texts =
              Cells(demo.Ask(kNotices, Page(user, held, own, sponsors)).reply.value(15));
          if (texts.isEmpty()) break;
          for (const QString& text : texts) EXPECT_FALSE(text.contains(u"-<:")) << qPrintable(text);
          told += int(texts.size());
          held += int(texts.size());
        }
  EXPECT_GT(told, 10);
}

}  // namespace
}  // namespace zr::test::model::notices
