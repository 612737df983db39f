// The feed's commands over the demo model: albums and pictures, comment
// threads, counters and actors, and the writes that add to them.
#include <QDateTime>

#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::test::model::feed {
namespace {

// Takes the values first and the size last. A slot named twice keeps its last value, and every
// slot has to be below size, as the list does not grow.
QStringList Slots(std::initializer_list<std::pair<int, QString>> values, int size) {
  QStringList s(size);
  for (const auto& [slot, value] : values) s[slot] = value;
  return s;
}
// Stands in a request where the item's id belongs; Fill puts the id in before the request is sent.
const QString kId = QStringLiteral("{id}");

// Counter requests and their lists, by kind of item: an activity (kind 4) or a picture (kind 3).
QStringList ActivityCounters() {
  // The activity's id is needed twice, in slots 0 and 4, and slot 13 stays "0" because no single
  // comment is meant.
  return Slots({{0, kId}, {1, "-1"}, {2, "2001"}, {4, kId}, {5, "4"}, {13, "0"}}, 18);
}
QStringList PictureCounters() {
  // Here the id moves to slot 1, slot 0 is "0" and the kind in slot 5 is 3.
  return Slots({{0, "0"}, {1, kId}, {2, "2001"}, {5, "3"}, {13, "0"}}, 18);
}
QStringList CommentCounters() {
  // Slot 5 still says 4, as for an activity; it is the id in slot 13 that makes the counters those
  // of a comment.
  return Slots({{0, "0"}, {2, "2001"}, {5, "4"}, {13, kId}}, 18);
}
QStringList ActivityActors(const char* type) {
  // The type selects the people listed: 1 for fans, 2 for sharers, 3 for sponsors and 4 for those
  // who commented. "{page}" is filled in together with the id.
  return Slots({{0, kId}, {1, "0"}, {2, "4"}, {5, type}, {8, "0"}, {10, "{page}"}}, 11);
}
QStringList PictureActors(const char* type) {
  // Uses the same types as for an activity, but with the id in slot 1 and kind 3 in slot 2.
  return Slots({{0, "0"}, {1, kId}, {2, "3"}, {5, type}, {8, "0"}, {10, "{page}"}}, 11);
}
QStringList ActivityThread() {
  // Slot 1 is not a page number but how many comments have been shown so far. Slot 9 is "0" for
  // the thread itself; Replies puts the parent comment's id there.
  return Slots({{0, "1"}, {1, "0"}, {2, "-1"}, {3, kId}, {5, "4"}, {8, "2001"}, {9, "0"}}, 22);
}
// Its second page: where a comment written now comes, after the seeded five.
QStringList ActivityThreadLastPage() {
  QStringList thread = ActivityThread();
  // Skips the four comments of the first page, so with six in the thread the reply holds the fifth
  // and the new sixth.
  thread[1] = QStringLiteral("4");
  return thread;
}
QStringList PictureThread() {
  // The picture's id goes in slot 2 and decides which thread is read; 601 and 501 stay the same
  // for all pictures.
  return Slots({{0, "601"}, {1, "0"}, {2, kId}, {3, "501"}, {5, "3"}, {8, "2001"}, {9, "0"}}, 22);
}
// Demo Shop's comment on activity 8013, as the activity's editor sends it.
QStringList CommentOn8013(const char* text) {
  // The activity's id goes in both slots 3 and 12. Slot 15 is "0" for a comment on the activity
  // itself; a reply has its parent's id there.
  return Slots(
      {{0, text}, {3, "8013"}, {5, "1001"}, {11, "4"}, {12, "8013"}, {15, "0"}, {21, "2001"}}, 32);
}
QStringList Replies() {
  // Slots 3 and 5 are left empty: the parent comment in slot 9 is enough to find its replies.
  return Slots({{0, "1"}, {1, "0"}, {2, "-1"}, {8, "2001"}, {9, kId}}, 22);
}

TEST(FeedModel, EveryIdIsRead) {
  const EmptyReply noRows{0, QStringLiteral("0")};
  // Some commands come more than once because an id can reach them in different slots: album
  // details are asked by album in slot 0, or by account in slot 2 with slot 1 set to 1. Likewise a
  // thread is asked by activity or by parent comment, and actors by activity or by picture. Each
  // way needs a row of its own, since one could ignore its id while the other reads it.
  CheckIdsRead({
      {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Slots({{0, kId}, {1, "0"}, {4, "2001"}, {10, "-1"}}, 11),
       "71", "72", noRows},
      {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Slots({{0, "0"}, {1, "1"}, {2, kId}, {10, "-1"}}, 12),
       "5005", "5010", noRows},
      {"ACCOUNT_VIDEOS_ALBUMS_DETAILS", Slots({{0, "0"}, {1, "1"}, {2, kId}, {10, "-1"}}, 12),
       "5005", "5010", noRows},
      {"ACCOUNT_IMAGE_ALBUMS_LIST", Slots({{0, kId}, {10, "-1"}}, 11), "1001", "5005", noRows},
      {"ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", Slots({{0, kId}, {1, "1"}, {2, "1"}, {3, "0"}}, 11),
       "1001", "5010", noRows},
      {"ACCOUNT_IMAGE_ALBUMS_LOAD",
       Slots({{0, "1001"}, {1, kId}}, 5),
       "71",
       "72",
       {0, QStringLiteral("NO")}},
      {"GET_ZRIMAGE_PROFILE_ID",
       Slots({{0, kId}, {1, "2"}, {2, "2"}, {3, "-1"}}, 7),
       "2001",
       "2101",
       {1, QStringLiteral("0")}},
      {"GET_ZRIMAGE_PROFILE_ID",
       Slots({{0, kId}, {1, "1"}, {2, "1"}, {3, "-1"}}, 7),
       "1001",
       "1042",
       {1, QStringLiteral("0")}},
      {"PROD_COMMENT_LIST", ActivityThread(), "7001", "8013", noRows},
      {"PROD_COMMENT_LIST", Replies(), "31", "6002", noRows},
      {"ZR_SOCIAL_ACTORS_LIST", ActivityActors("1"), "7001", "8001", noRows},
      {"ZR_SOCIAL_ACTORS_LIST", PictureActors("3"), "8601", "9101", noRows},
      {"GET_PROD_SOCIAL_QUICK_INFOS", ActivityCounters(), "7001", "8013", {0, QStringLiteral("0")}},
      {"GET_PROD_SOCIAL_QUICK_INFOS", PictureCounters(), "8601", "9101", {0, QStringLiteral("0")}},
      {"ACCOUNT_LINKS_NOTIFS",
       Slots({{0, kId}, {1, ""}, {2, "2001"}}, 12),
       "1001",
       "5005",
       {0, QString()}},
  });
}

// Every thread of the model (an activity's, a picture's, a comment's
// replies), read as the client pages it: oldest first, and its ids rise with
// its times, as the client places comments by id.
TEST(FeedModel, CommentIdsRiseWithTheirTimesInEveryThread) {
  DemoPlatform demo;
  // Takes the threads from the stored comments, so threads added to the seed are checked without a
  // change here. Comments with status 0 do not bring a thread in.
  const sim::ModelRows threads = demo.Model().Rows(
      QStringLiteral("SELECT DISTINCT target_kind, target FROM comments WHERE status <> 0"));
  // Keeps the test from passing on an almost empty table.
  ASSERT_GE(threads.size(), 10);
  for (const sim::ModelRow& thread : threads) {
    const QString kind = thread.value(0).toString(), id = thread.value(1).toString();
    SCOPED_TRACE((kind + u' ' + id).toStdString());
    // Any kind other than an activity or a comment is read as a picture, so a new kind of target
    // needs its own branch here.
    QStringList ask = kind == u"activity"  ? Fill(ActivityThread(), id)
                      : kind == u"comment" ? Fill(Replies(), id)
                                           : Fill(PictureThread(), id);
    QStringList ids, times;
    int total = 0;
    // The limit of 50 pages ends the loop even if the replies never run dry; normally the empty
    // page does.
    for (int pages = 0; pages < 50; ++pages) {
      // Sends what the client would have on screen: the number of comments so far and their ids,
      // each closed with `. After 42 and 57, for instance, slot 1 is "2" and slot 6 is "42`57`";
      // for the first page slot 6 is empty.
      ask[1] = QString::number(ids.size());
      ask[6] = ids.isEmpty() ? QString() : ids.join(u'`') + u'`';
      const QStringList reply = demo.Ask("PROD_COMMENT_LIST", ask).reply;
      // Read before the loop can break, so the total is that of the last reply, the empty one
      // included.
      total = reply.value(1).toInt();
      if (reply.value(0).toInt() == 0) break;
      ids += Cells(reply.value(9));
      times += Cells(reply.value(8));
    }
    EXPECT_EQ(ids.size(), total);
    // Compares neighbours, which is enough to prove the order of the whole thread.
    for (qsizetype i = 1; i < ids.size(); ++i) {
      const auto at = [&times](qsizetype k) {
        return QDateTime::fromString(times[k], QStringLiteral("d/M/yyyy H:mm:ss"));
      };
      // A time that does not parse has to stop the test here, before it is used in a comparison.
      ASSERT_TRUE(at(i).isValid()) << times[i].toStdString();
      // Two comments may share a second, so times may be equal, but ids must strictly rise. The
      // ids are compared as numbers, because as text "100" would come before "99".
      EXPECT_LE(at(i - 1), at(i)) << ids[i - 1].toStdString() << " " << ids[i].toStdString();
      EXPECT_LT(ids[i - 1].toLongLong(), ids[i].toLongLong()) << times[i].toStdString();
    }
  }
}

TEST(FeedModel, EveryCounterIsItsList) {
  const QString activities = QStringLiteral("SELECT id FROM activities");
  // Takes the pictures that have a fan, a comment or a sponsoring; UNION drops the repeats, so a
  // picture with all three is checked once.
  const QString pictures = QStringLiteral(
      "SELECT target FROM fans WHERE target_kind = 'picture' UNION SELECT target FROM comments "
      "WHERE target_kind = 'picture' UNION SELECT target FROM sponsorings WHERE target_kind = "
      "'picture'");
  const QString comments = QStringLiteral("SELECT id FROM comments");
  // Each row ties one slot of the counters to the list it must agree with, for all the ids its
  // query gives. The numbers of the two sides do not run alike: counter slots 0, 2, 4 and 6 are
  // fans, comments, shares and sponsors, while the actor types for the same four are 1, 4, 2 and
  // 3. A picture's comments are held against its thread instead of an actors list.
  CheckCounters({
      {"fans of a post",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       ActivityCounters(),
       0,
       {"ZR_SOCIAL_ACTORS_LIST", ActivityActors("1"), 2, 1},
       activities},
      {"comments of a post",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       ActivityCounters(),
       2,
       {"ZR_SOCIAL_ACTORS_LIST", ActivityActors("4"), 2, 1},
       activities},
      {"shares of a post",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       ActivityCounters(),
       4,
       {"ZR_SOCIAL_ACTORS_LIST", ActivityActors("2"), 2, 1},
       activities},
      {"sponsors of a post",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       ActivityCounters(),
       6,
       {"ZR_SOCIAL_ACTORS_LIST", ActivityActors("3"), 2, 1},
       activities},
      {"fans of a picture",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       PictureCounters(),
       0,
       {"ZR_SOCIAL_ACTORS_LIST", PictureActors("1"), 2, 1},
       pictures},
      {"sponsors of a picture",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       PictureCounters(),
       6,
       {"ZR_SOCIAL_ACTORS_LIST", PictureActors("3"), 2, 1},
       pictures},
      {"shares of a picture",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       PictureCounters(),
       4,
       {"ZR_SOCIAL_ACTORS_LIST", PictureActors("2"), 2, 1},
       pictures},
      {"comments of a product picture",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       PictureCounters(),
       2,
       {"PROD_COMMENT_LIST", PictureThread(), 2, -1},
       pictures},
      {"sharers of a comment",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       CommentCounters(),
       4,
       {"ZR_SOCIAL_ACTORS_LIST", Slots({{2, "4"}, {5, "2"}, {8, kId}, {10, "{page}"}}, 11), 2, 1},
       comments},
      {"fans of a comment",
       "GET_PROD_SOCIAL_QUICK_INFOS",
       CommentCounters(),
       0,
       {"ZR_SOCIAL_ACTORS_LIST", Slots({{2, "4"}, {5, "1"}, {8, kId}, {10, "{page}"}}, 11), 2, 1},
       comments},
  });
}

// A thread is paged four at a time from the count shown so far; its total is
// the counter's, whatever page is asked.
TEST(FeedModel, ThreadPagesAddUpToItsCounter) {
  DemoPlatform demo;
  for (const QString& item : {QStringLiteral("7001"), QStringLiteral("8013")}) {
    // Kept as text, to be compared with the total that every page repeats in its slot 1.
    const QString counted =
        demo.Ask("GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), item)).reply.value(2);
    QStringList ids;
    // Pages by the offset alone, without sending the ids on screen. For the five comments of 8013,
    // offset 0 gives four, 4 gives one and 8 gives none, which ends the loop after its total has
    // been checked too.
    for (int shown = 0; shown < 40; shown += 4) {
      QStringList ask = Fill(ActivityThread(), item);
      ask[1] = QString::number(shown);
      const QStringList reply = demo.Ask("PROD_COMMENT_LIST", ask).reply;
      EXPECT_EQ(reply.value(1), counted);
      if (reply.value(0).toInt() == 0) break;
      ids += Cells(reply.value(9));
    }
    EXPECT_EQ(ids.size(), counted.toInt()) << qPrintable(item);
    // removeDuplicates() returns how many it took out, so 0 means no comment came on two pages.
    EXPECT_EQ(ids.removeDuplicates(), 0);
  }
}

// The next page leaves out the comments on screen by id: the user's own new
// comment, shown at once and newest of the thread, neither comes again nor
// pushes an older one out. The model's day starts after the thread's comments.
TEST(FeedModel, TheNextThreadPageLeavesOutTheCommentsOnScreen) {
  // Opens the model directly to choose its time: at noon the comment written below is newer than
  // the seeded ones.
  const auto model =
      sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), QDateTime(sim::SeedDay(), QTime(12, 0)));
  ASSERT_TRUE(model);
  const auto ask = [&model](const char* command, const QStringList& slotList) {
    return sim::AllModelCommands()[command].answer(*model, slotList).reply;
  };
  const QStringList first = ask("PROD_COMMENT_LIST", Fill(ActivityThread(), "8013"));
  ASSERT_EQ(first.value(0), "4");
  const QStringList written = ask("ZR_INSERT_COMMENT", CommentOn8013("Mine"));
  ASSERT_EQ(written.value(0), "OK");
  QStringList next = Fill(ActivityThread(), "8013");
  // Without the ids the offset would mislead: the thread now has six comments with the own one
  // last, so skipping five would return the own comment and lose the fifth.
  next[1] = "5";  // four listed and the own one
  // The ids listed first already end with `, so the new id is simply added with its own mark.
  next[6] = first.value(9) + written.value(1) + u'`';
  const QStringList page = ask("PROD_COMMENT_LIST", next);
  ASSERT_EQ(page.value(0), "1");
  // Not one of the first four and, by the next check, not the own one: the single row can only be
  // the comment still unseen.
  EXPECT_FALSE(first.value(9).split(u'`').contains(Cells(page.value(9)).value(0)));
  EXPECT_NE(Cells(page.value(9)).value(0), written.value(1));
}

// A sponsoring paid from credit, with the demo user's code.
QStringList SponsorAsk(const QString& amount, const QString& activity, const QString& words) {
  // Overrides three slots of the shared request: the amount in 4, the activity in 15 and the words
  // in 18.
  return SponsoringAsk({{4, amount}, {15, activity}, {18, words}});
}

// The comment the client posts for a sponsoring's words.
QStringList SponsoredComment(const QString& activity, const QString& words,
                             const QString& sponsoring) {
  // Slot 20 carries the id that the sponsoring's reply gave in its slot 2; it is what ties the
  // comment to the payment.
  return Slots({{0, words},
                {3, activity},
                {5, "1001"},
                {11, "4"},
                {12, activity},
                {15, "0"},
                {16, "0"},
                {20, sponsoring},
                {21, "2001"},
                {22, "0"}},
               32);
}

// One sponsoring, one comment, one time: its words show once in the thread
// (written by the comment the client posts with it, never by the sponsoring),
// with the sponsoring's time in the thread and among the sponsors; polling the
// comment's status leaves it shown.
TEST(FeedModel, SponsoringShowsOneTimeEverywhere) {
  DemoPlatform demo;
  // Asks the counter again at each call, so the numbers before and after each step can be
  // compared.
  const auto counted = [&demo] {
    return demo.Ask("GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), "8013"))
        .reply.value(2)
        .toInt();
  };
  const int before = counted();
  const QStringList paid =
      demo.Ask("ACCOUNT_TRANSFER_SPONSORING_FINAL", SponsorAsk("300", "8013", "For the tea")).reply;
  ASSERT_EQ(paid.value(0), "OK") << qPrintable(paid.join(u'|'));
  // The payment alone must not add a comment, or the words would show twice once the client posts
  // them.
  EXPECT_EQ(counted(), before);
  const QStringList posted =
      demo.Ask("ZR_INSERT_COMMENT", SponsoredComment("8013", "For the tea", paid.value(2))).reply;
  ASSERT_EQ(posted.value(0), "OK") << qPrintable(posted.join(u'|'));
  // A sponsoring takes one comment only, so a second one with the same id is refused even with
  // other words.
  EXPECT_EQ(demo.Ask("ZR_INSERT_COMMENT", SponsoredComment("8013", "Again", paid.value(2)))
                .reply.value(0),
            "NO");
  // Polled twice, as a status that changed on being read would show in the second answer or in the
  // count below.
  for (int poll = 0; poll < 2; ++poll)
    EXPECT_EQ(demo.Ask("ZR_COMMENT_STATUS", {posted.value(1), "0", "", "", "", "", ""}).reply,
              (QStringList{"OK", "0"}));
  EXPECT_EQ(counted(), before + 1);
  QStringList thread = Fill(ActivityThread(), "8013");
  QStringList inThread, words;
  for (int shown = 0; shown < 40; shown += 4) {
    thread[1] = QString::number(shown);
    const QStringList page = demo.Ask("PROD_COMMENT_LIST", thread).reply;
    // Slot 25 has one cell for each comment of the page, so the row found there also points to the
    // comment's time in slot 8 and its words in slot 10.
    const QStringList sponsorings = Cells(page.value(25));
    for (qsizetype row = 0; row < sponsorings.size(); ++row)
      if (sponsorings[row] == paid.value(2)) {
        inThread << Cells(page.value(8)).value(row);
        words << Cells(page.value(10)).value(row);
      }
    if (page.value(0).toInt() == 0) break;
  }
  // Exactly one entry after walking all pages: the words are there and are not repeated.
  EXPECT_EQ(words, QStringList{"For the tea"});
  const QStringList sponsors =
      demo.Ask("ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("3"), "8013", 1)).reply;
  // In the sponsors' list the sponsoring's id is in slot 9 and its time in slot 8. indexOf gives
  // -1 when it is missing, so the index is asserted before it is used.
  const qsizetype actor = Cells(sponsors.value(9)).indexOf(paid.value(2));
  ASSERT_GE(actor, 0);
  ASSERT_EQ(inThread.size(), 1);
  EXPECT_EQ(Cells(sponsors.value(8)).value(actor), inThread[0]);
  // A comment tied to a sponsoring stores no time of its own. The thread therefore has to take it
  // from the sponsoring, and the two places cannot drift apart.
  EXPECT_EQ(demo.Model().Count(
                "SELECT COUNT(*) FROM comments WHERE sponsoring IS NOT NULL AND at IS NOT NULL"),
            0);
}

// A photo belongs to one album of one account: no album shows another
// account's pictures, and the page's photos are pictures, not albums.
TEST(FeedModel, AlbumsHoldTheirAccountsPicturesOnly) {
  DemoPlatform demo;
  const QStringList album = demo.Ask("ACCOUNT_IMAGE_ALBUMS_DETAILS",
                                     Slots({{0, "71"}, {1, "0"}, {4, "2001"}, {10, "-1"}}, 11))
                                .reply;
  // This caption belongs to a picture that is not in album 71, so finding it here would mean the
  // album filter is not applied.
  EXPECT_FALSE(Cells(album.value(4)).contains(QStringLiteral("Palm oil, view 3")));
  // Its pictures show the account or the account's own products.
  const QStringList own = {QStringLiteral("1001"), QStringLiteral("601")};
  for (const QString& item : Cells(album.value(5)))
    EXPECT_TRUE(own.contains(item)) << qPrintable(item);
  // With slot 1 set to 1 the id in slot 2 is an account, and the reply gathers photos from its
  // albums instead of showing one album.
  const QStringList photos = demo.Ask("ACCOUNT_IMAGE_ALBUMS_DETAILS",
                                      Slots({{0, "0"}, {1, "1"}, {2, "1001"}, {10, "-1"}}, 12))
                                 .reply;
  // They are the account's and its people's: a product's pictures, though
  // kept in the account's album, are its product's (served as such).
  const qint64 owned = demo.Model().Count(
      "SELECT COUNT(*) FROM pictures WHERE account = 1001 AND type <> 3 AND media = 'photo' AND "
      "album IN (SELECT id FROM albums WHERE kind = 'photo')");
  // Slot 11 is the total over all pages, so it is held against the table; the loops below see only
  // the photos of this page.
  EXPECT_EQ(photos.value(11).toLongLong(), owned);
  for (const QString& picture : Cells(photos.value(3)))
    EXPECT_NE(demo.Model().Value("SELECT type FROM pictures WHERE id = ?", {picture}).toInt(), 3);
  // An empty page would let both loops pass without checking a picture.
  EXPECT_GT(photos.value(0).toInt(), 0);
  for (const QString& account : Cells(photos.value(5))) EXPECT_EQ(account, QStringLiteral("1001"));
  // Every reply names an album the same.
  const QStringList list =
      demo.Ask("ACCOUNT_IMAGE_ALBUMS_LIST", Slots({{0, "1001"}, {10, "-1"}}, 11)).reply;
  const QStringList ids = Cells(list.value(2));
  const QStringList names = Cells(list.value(4));
  // The list gives names in slot 4 and a loaded album in slot 1; both must show the same text for
  // the same id.
  for (int i = 0; i < ids.size(); ++i)
    EXPECT_EQ(demo.Ask("ACCOUNT_IMAGE_ALBUMS_LOAD", {"1001", ids[i], "1", "", ""}).reply.value(1),
              names[i]);
}

// Dated to another day, the model's threads and actors are on the feed's last day: that day.
TEST(FeedModel, ThreadsMoveWithTheCalendar) {
  // Opened at noon on a day other than the seed's, so dates left unshifted would show up.
  const auto model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA),
                                        QDateTime(QDate(2027, 6, 1), QTime(12, 0)));
  ASSERT_TRUE(model);
  const auto ask = [&model](const char* command, const QStringList& slotList) {
    return sim::AllModelCommands()
        .value(QString::fromLatin1(command))
        .answer(*model, slotList)
        .reply;
  };
  // The space after the year closes the date, so the whole day has to match and a time must follow
  // it.
  for (const QString& when :
       Cells(ask("PROD_COMMENT_LIST", Fill(ActivityThread(), "8013")).value(8)))
    EXPECT_TRUE(when.startsWith(QStringLiteral("1/6/2027 "))) << qPrintable(when);
  for (const QString& when :
       Cells(ask("ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("1"), "7001")).value(8)))
    EXPECT_TRUE(when.startsWith(QStringLiteral("1/6/2027 "))) << qPrintable(when);
}

TEST(FeedModel, UnknownOrEmptyWritesAreRefused) {
  DemoPlatform demo;
  EXPECT_EQ(demo.Ask("ZR_COMMENT_STATUS", {"999999", "0", "", "", "", "", ""}).reply.value(0),
            "NO");
  // The same request with an existing comment succeeds, which shows that the refusal above is due
  // to the unknown id and not to the form.
  EXPECT_EQ(demo.Ask("ZR_COMMENT_STATUS", {"32", "0", "", "", "", "", ""}).reply.value(0), "OK");
  // The text is two spaces: one made of blanks alone counts as empty.
  QStringList comment =
      Slots({{0, "  "}, {3, "7001"}, {5, "1001"}, {11, "4"}, {12, "7001"}, {21, "2001"}}, 32);
  EXPECT_EQ(demo.Ask("ZR_INSERT_COMMENT", comment).reply.value(0), "NO");
  comment[0] = "Hello";
  // Both slots that name the activity are changed together, so the request is consistent and only
  // the unknown activity can cause the refusal.
  comment[3] = comment[12] = "999999";
  EXPECT_EQ(demo.Ask("ZR_INSERT_COMMENT", comment).reply.value(0), "NO");
  // A picture or a sponsoring attached must be the writer's.
  comment[3] = comment[12] = "8013";
  // From here the writer is account 1101, while picture 9101 is accepted further down when 1001
  // attaches it.
  comment[5] = "1101";
  for (const auto& [slot, id] : {std::pair{16, "9101"}, {20, "1"}, {20, "999999"}}) {
    // Works on a copy, so each attachment is refused for its own sake and not for one left over
    // from the round before.
    QStringList attached = comment;
    attached[slot] = id;
    EXPECT_EQ(demo.Ask("ZR_INSERT_COMMENT", attached).reply.value(0), "NO") << slot;
  }
  // An amount of 0 is the value under test here.
  QStringList sponsoring = Slots(
      {{0, "1001"}, {4, "0"}, {5, "XAF"}, {6, "***"}, {8, "2001"}, {15, "7001"}, {17, "4"}}, 32);
  EXPECT_EQ(demo.Ask("ACCOUNT_TRANSFER_SPONSORING_FINAL", sponsoring).reply.value(0), "NO");
  EXPECT_EQ(demo.Ask("ACCOUNT_IMAGE_ALBUMS_SAVE", {"1001", "0", "1", " ", ""}).reply.value(0),
            "NO");
  // The album is a real one, so what is refused is a picture that does not exist.
  EXPECT_EQ(
      demo.Ask("ZR_UPDATE_PHOTO_DESCRIPTION", {"71", "999999", "New", "0", ""}).reply.value(0),
      "NO");
}

TEST(FeedModel, EveryWriteIsReadBack) {
  // No comment is posted with this sponsoring, so "Well done" among the sponsors must come from
  // the payment's own record.
  const QStringList sponsor = SponsorAsk("750", "8001", "Well done");
  // "^6$" is the five seeded comments of 8013 and the new one, which is why new comments are read
  // from the last page while the total may be read from any. "(^|`)9101`" matches a whole cell, so
  // an id that merely ends in 9101 would not do. The caption change is read both by album and by
  // account, as each way has its own request form.
  CheckWritesReadBack({
      {"a comment",
       "ZR_INSERT_COMMENT",
       CommentOn8013("Fresh words"),
       {0, "OK"},
       {{"PROD_COMMENT_LIST", Fill(ActivityThreadLastPage(), "8013"), 10, "Fresh words"},
        {"PROD_COMMENT_LIST", Fill(ActivityThread(), "8013"), 1, "^6$"},
        {"GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), "8013"), 2, "^6$"}}},
      {"a reply",
       "ZR_INSERT_COMMENT",
       Slots({{0, "Thanks"},
              {3, "8013"},
              {5, "1001"},
              {11, "4"},
              {12, "8013"},
              {15, "42"},
              {21, "2001"}},
             32),
       {0, "OK"},
       {{"PROD_COMMENT_LIST", Fill(Replies(), "42"), 10, "Thanks"}}},
      {"a share",
       "DO_SOCIAL_SHARE_ITEM",
       {"8014", "0", "0", "4", "2", "", "Look", "1001", "2001", "0", "", ""},
       {0, "OK"},
       {{"ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("2"), "8014", 1), 2, "2001"},
        {"GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), "8014"), 4, "^1$"}}},
      {"a fan",
       "JOIN_FANS",
       Slots({{0, "0"},
              {1, "0"},
              {2, "2001"},
              {3, "1101"},
              {8, "1001"},
              {9, "8014"},
              {10, "4"},
              {11, "8014"},
              {12, "0"}},
             22),
       {0, "OK"},
       {{"ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("1"), "8014", 1), 2, "2001"},
        {"GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), "8014"), 1, "^1$"}}},
      {"a sponsoring",
       "ACCOUNT_TRANSFER_SPONSORING_FINAL",
       sponsor,
       {0, "OK"},
       {{"ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("3"), "8001", 1), 6, "750"},
        {"ZR_SOCIAL_ACTORS_LIST", Fill(ActivityActors("3"), "8001", 1), 10, "Well done"},
        {"GET_PROD_SOCIAL_QUICK_INFOS", Fill(ActivityCounters(), "8001"), 7, "^1$"}}},
      {"a comment with its writer's picture",
       "ZR_INSERT_COMMENT",
       Slots({{0, "Our shop"},
              {3, "8013"},
              {5, "1001"},
              {11, "4"},
              {12, "8013"},
              {15, "0"},
              {16, "9101"},
              {21, "2001"},
              {22, "0"}},
             32),
       {0, "OK"},
       {{"PROD_COMMENT_LIST", Fill(ActivityThreadLastPage(), "8013"), 20, "(^|`)9101`"},
        {"PROD_COMMENT_LIST", Fill(ActivityThreadLastPage(), "8013"), 21, "(^|`)71`"}}},
      {"a new album",
       "ACCOUNT_IMAGE_ALBUMS_SAVE",
       {"5010", "0", "1", "Harvest", ""},
       {0, "OK"},
       {{"ACCOUNT_IMAGE_ALBUMS_LIST", Slots({{0, "5010"}, {10, "-1"}}, 11), 4, "Harvest"},
        {"ACCOUNT_IMAGE_ALBUMS_LIST_NOBLOCKS", Slots({{0, "5010"}, {1, "1"}}, 11), 1, "Harvest"}}},
      {"a caption change",
       "ZR_UPDATE_PHOTO_DESCRIPTION",
       {"71", "97114", "Counter at dawn", "0", ""},
       {0, "OK"},
       {{"ACCOUNT_IMAGE_ALBUMS_DETAILS", Slots({{0, "71"}, {1, "0"}, {10, "-1"}}, 11), 4,
         "Counter at dawn"},
        {"ACCOUNT_IMAGE_ALBUMS_DETAILS", Slots({{0, "0"}, {1, "1"}, {2, "1001"}, {10, "-1"}}, 12),
         4, "Counter at dawn"}}},
      {"an album renamed",
       "ACCOUNT_IMAGE_ALBUMS_SAVE",
       {"1001", "72", "1", "Our shop front", ""},
       {0, "OK"},
       {{"ACCOUNT_IMAGE_ALBUMS_LIST", Slots({{0, "1001"}, {10, "-1"}}, 11), 4, "Our shop front"},
        {"ACCOUNT_IMAGE_ALBUMS_LOAD", {"1001", "72", "1", "", ""}, 1, "Our shop front"}}},
  });
}

}  // namespace
}  // namespace zr::test::model::feed
