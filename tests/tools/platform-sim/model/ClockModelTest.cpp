// The model's clock: a write keeps the time of its request, stored as the
// seed's times are, and every list gives it back in the platform's form.
#include <QDateTime>
#include <QRegularExpression>

#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::test::model::clock {
namespace {

// A date-time object written by the SQL driver: ISO, with its "T".
const QRegularExpression kIsoTime(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}"));

// A write and the list that shows what it made.
struct DatedWrite {
  // Only labels failures, through SCOPED_TRACE or an assertion's message; it is not part of the
  // request.
  const char* name;
  const char* command;
  QStringList slotList;
  const char* list;
  QStringList listSlots;
};

// Slot 0 is 1001 in both requests: the list has to be asked for the account that made the write,
// or the new record's time cannot be found in it.
DatedWrite Transfer() {
  return {"transfer", "ACCOUNT_TRANSFER_FINAL",
          SlotsWith(32, {{0, "1001"},
                         {4, "500"},
                         {5, "XAF"},
                         {7, "1104"},
                         {8, "2001"},
                         {24, "95273"},
                         {27, "3"}}),
          "ACCOUNT_TRANSFERS_LIST", SlotsWith(22, {{0, "1001"}, {1, "XAF"}, {5, "1"}, {10, "-1"}})};
}

DatedWrite Post() {
  return {
      "post", "ZR_ACTIVITIES_POST_PUBLISH",
      SlotsWith(
          20,
          {{0, "1001"}, {1, "2001"}, {2, "Fresh fish"}, {3, "4"}, {4, "0"}, {5, "0"}, {14, "1"}}),
      "ZR_SOCIAL_ACTIVITIES_LIST",
      SlotsWith(15, {{0, "1001"}, {2, "2001"}, {3, "0"}, {6, "0"}, {8, "0"}, {9, "1001"}})};
}

// Demo Shop's root user comments on Kofi's post, which has no comments yet.
DatedWrite Comment() {
  // Item 8014 goes in slots 3 and 12 of the write and in slot 3 of the list. The list starts at
  // offset 0 (its slot 1) and runs oldest first, so the empty thread matters: behind a full page
  // of older comments the new one would not be in this reply.
  return {
      "comment", "ZR_INSERT_COMMENT",
      SlotsWith(32, {{0, "Fresh words"},
                     {3, "8014"},
                     {5, "1001"},
                     {11, "4"},
                     {12, "8014"},
                     {15, "0"},
                     {21, "2001"}}),
      "PROD_COMMENT_LIST",
      SlotsWith(22, {{0, "1"}, {1, "0"}, {2, "-1"}, {3, "8014"}, {5, "4"}, {8, "2001"}, {9, "0"}})};
}

// Every place a new record's time shows: money, users, purchases, bills,
// the feed, the basket, applications and notices.
std::vector<DatedWrite> DatedWrites() {
  // Order does not matter, as the test that walks this table opens a new model for each row. The
  // last row sends the same request as Comment() but looks for its time among the notices; command
  // is a pointer to a string literal, so it outlives the temporary it is read from.
  return {
      Transfer(),
      Post(),
      Comment(),
      {"recharge", "ACCOUNT_RECHARGE_ZR",
       SlotsWith(15, {{0, "1001"}, {2, "2001"}, {4, "95273"}, {8, "3"}}), "ACCOUNT_RECHARGES",
       SlotsWith(32, {{0, "1001"}, {10, "-1"}})},
      {"withdrawal", "ACCOUNT_TRANSFER_NEW",
       SlotsWith(32, {{0, "1001"},
                      {4, "1200"},
                      {5, "XAF"},
                      {7, "72"},
                      {8, "2001"},
                      {11, "1"},
                      {24, "95273"},
                      {25, "677000111"}}),
       "ACCOUNT_WITHDRAW", SlotsWith(22, {{0, "1001"}, {10, "-1"}})},
      {"new user", "ACCOUNT_NEW_USER", SlotsWith(5, {{0, "kofi"}, {1, "secret-1"}, {2, "1001"}}),
       "ACCOUNT_USERS_LIST", SlotsWith(4, {{0, "1001"}, {1, "0"}})},
      {"activation charge",
       "ACCOUNT_APP_ACTIVATION_DO",
       {"901", "1001", "25000", "XAF", "10", "95273", "2001", "", "", "", ""},
       "ACCOUNT_PURCHASES_LIST",
       SlotsWith(15, {{0, "1001"}, {12, "-1"}})},
      {"direct bill payment", "OPERATOR_BILL_DIRECT_PAYMENT",
       SlotsWith(
           22,
           {{0, "1001"}, {2, "Demo Shop"}, {3, "CT-9"}, {4, "INV-99"}, {5, "500"}, {12, "ENEO-1"}}),
       "ACCOUNT_BILLS_PAYMENTS_LIST", SlotsWith(16, {{0, "1001"}, {12, "-1"}, {13, "100"}})},
      {"basket row", "ACCOUNT_PURCHASES_PENDING_INSERT",
       SlotsWith(12, {{1, "1001"}, {2, "2001"}, {3, "15/12/2026"}, {5, "4007"}}),
       "ACCOUNT_PURCHASES_PENDING_LIST", SlotsWith(11, {{0, "1001"}, {10, "-1"}})},
      {"application", "ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE",
       SlotsWith(32, {{0, "0"}, {1, "1001"}, {2, "Loyalty cards"}, {5, "11"}, {6, "1.0.0.1"}}),
       "ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", SlotsWith(22, {{0, "1001"}, {12, "2"}})},
      {"access point", "ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL",
       SlotsWith(132, {{0, "5101"}, {1, "1001"}, {2, "Helpdesk"}, {15, "1"}, {81, "902"}}),
       "ACCOUNT_USSD_ACCESS_POINTS_LIST",
       SlotsWith(22, {{0, "1001"}, {1, "1"}, {3, "0"}, {4, "902"}, {12, "1"}})},
      {"notice of a comment", Comment().command, Comment().slotList, "GET_SOCIAL_NOTIFICATIONS",
       SlotsWith(12, {{0, "2101"}, {1, "0"}, {3, "1"}, {4, "0"}})},
  };
}

// A demo model whose clock the test holds.
class PinnedDemo {
 public:
  // The clock captures this and reads at_ at every call, so Forward takes effect without setting
  // the clock again. It also ties the object to its address: a copy or a moved-to object would
  // leave the model reading the old one's at_. SetClock is called in the body because at_,
  // declared after demo_, is set only once demo_ has been built.
  explicit PinnedDemo(QDateTime at) : at_(std::move(at)) {
    demo_.Model().SetClock([this] { return at_; });
  }
  DemoPlatform& Demo() { return demo_; }
  void Forward(int seconds) { at_ = at_.addSecs(seconds); }

  // Returns the whole reply rather than just its "OK", so that a caller can print the reason of a
  // refusal.
  QStringList Write(const DatedWrite& write) {
    return demo_.Ask(QString::fromLatin1(write.command), write.slotList).reply;
  }
  // Joins all slots into one text, so a test can look for a time without knowing which slot each
  // list puts it in.
  QString List(const DatedWrite& write) {
    return demo_.Ask(QString::fromLatin1(write.list), write.listSlots).reply.join(u'|');
  }

 private:
  DemoPlatform demo_;
  QDateTime at_;
};

const QDateTime kAt(sim::SeedDay(), QTime(19, 40, 7));

// The three writes share one model and are made at 19:40:07, 19:41:07 and 19:42:07; the lists are
// read at 20:43:07. A list that showed the time of reading, or one time for all records, would
// fail.
TEST(ClockModel, WritesAMinuteApartListTheirOwnTimes) {
  PinnedDemo pinned(kAt);
  const std::vector<DatedWrite> writes{Transfer(), Post(), Comment()};
  QStringList made;
  for (const DatedWrite& write : writes) {
    ASSERT_EQ(pinned.Write(write).value(0), "OK") << write.name;
    // The size is taken before the append, so the offsets are 0, 60 and 120 seconds, in step with
    // the Forward below.
    made << sim::PlatformDateTime(kAt.addSecs(60 * made.size()));
    pinned.Forward(60);
  }
  pinned.Forward(3600);  // a later read gives the time of the write, not its own
  for (int i = 0; i < int(writes.size()); ++i) {
    SCOPED_TRACE(writes[i].name);
    const QString list = pinned.List(writes[i]);
    EXPECT_TRUE(list.contains(made[i])) << qPrintable(made[i] + "  not in  " + list);
    // The other two writes' times must be absent. This needs the seeded rows of these lists to
    // hold none of the three times either.
    for (int other = 0; other < made.size(); ++other) {
      if (other != i) {
        EXPECT_FALSE(list.contains(made[other])) << qPrintable(made[other]);
      }
    }
    EXPECT_FALSE(list.contains(kIsoTime)) << qPrintable(list);
  }
}

// The DATE and DATETIME cells not in the seed's form, "table.column: value" each.
QStringList StoredOutOfForm(const sim::DemoModel& model) {
  // Returns the offending cells instead of a yes or no, so that comparing with an empty list
  // prints each of them when a test fails.
  QStringList found;
  for (const sim::DatedColumn& dated : sim::DatedColumns(model)) {
    // Both patterns are anchored: "2026-12-16 19:40:07" passes for a column with a time, while
    // "2026-12-16T19:40:07", or a bare date there, is reported. Only the form is checked, not
    // whether the day exists.
    const QRegularExpression seedForm(
        dated.time ? QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")
                   : QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Nulls and empty strings count as "no date" and are skipped. A cell the driver hands over as
    // a date-time object becomes ISO text in toString(), so it is caught too.
    for (const sim::ModelRow& cell : model.Rows(
             QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL AND \"%1\" <> ''")
                 .arg(dated.column, dated.table)))
      if (!seedForm.match(cell.value(0).toString()).hasMatch())
        found
            << QStringLiteral("%1.%2: %3").arg(dated.table, dated.column, cell.value(0).toString());
  }
  return found;
}

TEST(ClockModel, EveryWriteListsItsTimeInThePlatformsForm) {
  const QString shown = sim::PlatformDateTime(kAt);
  for (const DatedWrite& write : DatedWrites()) {
    SCOPED_TRACE(write.name);
    // A new model for each write keeps one row's records, or its refusal, from touching the next
    // row's list.
    PinnedDemo pinned(kAt);
    const QStringList written = pinned.Write(write);
    // EXPECT rather than ASSERT: after a refused write the loop still goes on to the remaining
    // rows.
    EXPECT_EQ(written.value(0), "OK") << qPrintable(written.join(u'|'));
    const QString list = pinned.List(write);
    EXPECT_TRUE(list.contains(shown)) << qPrintable(list);
    EXPECT_FALSE(list.contains(kIsoTime)) << qPrintable(list);
    EXPECT_EQ(StoredOutOfForm(pinned.Demo().Model()), QStringList());
  }
}

// Whatever the client sends, in the walks' order: no reply gives a time in
// ISO form and every stored time is in the seed's.
TEST(ClockModel, TheWalksKeepEveryTimeInTheSeedsForm) {
  // Both recordings are replayed into this one model, so the second file's requests meet whatever
  // the first has stored.
  PinnedDemo pinned(kAt);
  QStringList iso;
  for (const char* path : {ZR_SIM_WALK_REQUESTS, ZR_SIM_CLIENT_REQUESTS})
    Replay(pinned.Demo(), RecordedRequests(path), [&iso](const Replayed& r) {
      const QString reply = r.found.reply.join(u'|');
      // Gathers every offending reply, cut to 300 characters, so one run names all the commands at
      // fault instead of stopping at the first.
      if (reply.contains(kIsoTime)) iso << r.request.command + u':' + reply.left(300);
    });
  EXPECT_EQ(iso, QStringList());
  EXPECT_EQ(StoredOutOfForm(pinned.Demo().Model()), QStringList());
}

}  // namespace
}  // namespace zr::test::model::clock
