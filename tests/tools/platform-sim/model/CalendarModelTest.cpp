// The demo's calendar at any hour of any day: the seed carried to a run's
// start keeps every age, stays before now, keeps its market days on their
// markets' days and shows a live match today; a run past midnight keeps today.
#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::test::model::calendar {
namespace {

using sim::DatedColumn;

std::shared_ptr<sim::DemoModel> Started(const QDateTime& now) {
  QString error;
  auto model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), now, &error);
  EXPECT_TRUE(model) << qPrintable(error);
  return model;
}

const QString kStored = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The seed's days before its day, and the run's before its today: the same
// for every seeded cell but a market day, which may move to its market's day.
qint64 Age(const QVariant& cell, bool time, const QDateTime& now) {
  if (time) return QDateTime::fromString(cell.toString(), kStored).secsTo(now);
  return QDate::fromString(cell.toString(), Qt::ISODate).daysTo(now.date());
}

// "table.column rowid: what" for each seeded cell after now (but in a column
// typed as ahead) or of another age than in the seed.
QStringList TimeFaults(const sim::DemoModel& seed, const sim::DemoModel& moved,
                       const QDateTime& now) {
  QStringList faults;
  for (const DatedColumn& dated : sim::DatedColumns(moved)) {
    const QString sql =
        QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL ORDER BY rowid")
            .arg(dated.column, dated.table);
    const sim::ModelRows before = seed.Rows(sql), after = moved.Rows(sql);
    const QString where = dated.table + u'.' + dated.column;
    if (before.size() != after.size()) faults << where + QStringLiteral(": rows lost");
    const QString latest = dated.time ? now.toString(kStored) : now.date().toString(Qt::ISODate);
    for (qsizetype row = 0; row < std::min(before.size(), after.size()); ++row) {
      const QString cell = after[row].value(1).toString();
      const QString at =
          QStringLiteral("%1 %2: %3").arg(where, after[row].value(0).toString(), cell);
      if (!dated.ahead && cell > latest) faults << at + QStringLiteral(" after now");
      if (dated.column != u"market_day" && Age(before[row].value(1), dated.time, sim::SeedNow()) !=
                                               Age(after[row].value(1), dated.time, now))
        faults << at + QStringLiteral(" aged");
    }
  }
  return faults;
}

const QString kMarketDays = QStringLiteral(
    "SELECT t.rowid, t.market_day, p.mon, p.tue, p.wed, p.thu, p.fri, p.sat, p.sun FROM %1 t "
    "JOIN publication_items i ON i.id = t.item JOIN publications p ON p.id = i.publication "
    "WHERE t.market_day <> '' ORDER BY t.rowid");

// Each market day on a day its market runs, on the same side of today as in
// the seed and less than a week from where the days alone would carry it.
QStringList MarketDayFaults(const sim::DemoModel& seed, const sim::DemoModel& moved,
                            const QDate& today) {
  QStringList faults;
  const qint64 days = sim::SeedDay().daysTo(today);
  for (const QString& table : {QStringLiteral("basket"), QStringLiteral("purchases")}) {
    const sim::ModelRows before = seed.Rows(kMarketDays.arg(table));
    const sim::ModelRows after = moved.Rows(kMarketDays.arg(table));
    EXPECT_EQ(before.size(), after.size()) << qPrintable(table);
    for (qsizetype row = 0; row < std::min(before.size(), after.size()); ++row) {
      const QDate written = QDate::fromString(before[row].value(1).toString(), Qt::ISODate);
      const QDate day = QDate::fromString(after[row].value(1).toString(), Qt::ISODate);
      const QString at = QStringLiteral("%1 %2: %3")
                             .arg(table, after[row].value(0).toString(), day.toString(Qt::ISODate));
      if (!after[row].value(1 + day.dayOfWeek()).toBool())
        faults << at + QStringLiteral(" not a day of its market");
      if ((written < sim::SeedDay()) != (day < today))
        faults << at + QStringLiteral(" on the other side of today");
      if (std::abs(written.addDays(days).daysTo(day)) > 6)
        faults << at + QStringLiteral(" a week off");
    }
  }
  return faults;
}

// The states of the vote's matches of `day` in competition 31, as the matches window asks.
QStringList MatchStates(sim::DemoModel& model, const QDate& day) {
  const QString shown = sim::PlatformDate(day);
  const auto found = sim::AnswerRequest(
      {}, QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES"),
      SlotsWith(11, {{0, "31"}, {1, "1001"}, {2, "0"}, {3, shown}, {4, shown}, {5, "5301"}}),
      &model);
  return found ? Cells(found->reply.value(5)) : QStringList();
}

// Every weekday just after midnight, in the morning and just before
// midnight, and a run 400 days on.
QList<QDateTime> Starts() {
  QList<QDateTime> starts;
  for (int day = 1; day <= 8; ++day)
    for (const QTime& time : {QTime(0, 5), QTime(9, 0), QTime(23, 55)})
      starts << QDateTime(sim::SeedDay().addDays(day == 8 ? 400 : day), time);
  return starts;
}

TEST(CalendarModel, TheSeedCarriedToAnyStartKeepsItsAgesDaysAndLiveMatch) {
  const auto seed = Started({});
  ASSERT_TRUE(seed);
  EXPECT_EQ(TimeFaults(*seed, *seed, sim::SeedNow()), QStringList());
  EXPECT_EQ(MarketDayFaults(*seed, *seed, sim::SeedDay()), QStringList());
  for (const QDateTime& now : Starts()) {
    SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
    const auto moved = Started(now);
    ASSERT_TRUE(moved);
    EXPECT_EQ(TimeFaults(*seed, *moved, now), QStringList());
    EXPECT_EQ(MarketDayFaults(*seed, *moved, now.date()), QStringList());
    EXPECT_TRUE(MatchStates(*moved, now.date()).contains(u"Live"))
        << qPrintable(MatchStates(*moved, now.date()).join(u','));
  }
}

// A run started before midnight: after it, the seed's days that were today
// are today again, its times only older, the live match today's; what a
// request wrote the evening before keeps its day.
TEST(CalendarModel, ARunPastMidnightKeepsTodayAsToday) {
  QDateTime at(sim::SeedDay().addDays(4), QTime(23, 50));
  const auto model = Started(at);
  ASSERT_TRUE(model);
  model->FollowClock([&at] { return at; });
  const QDate evening = at.date();
  const QString todays = QStringLiteral("SELECT COUNT(*) FROM access_point_days WHERE day = ?");
  const qint64 seededToday = model->Count(todays, {evening.toString(Qt::ISODate)});
  const qint64 seededDayBefore = model->Count(todays, {evening.addDays(-1).toString(Qt::ISODate)});
  ASSERT_GT(seededToday, 0);
  const QString newest = QStringLiteral("SELECT MAX(at) FROM activities");
  const QString newestBefore = model->Value(newest).toString();
  ASSERT_TRUE(model->Exec(QStringLiteral("INSERT INTO access_point_days (access_point, day) "
                                         "VALUES (5101, ?)"),
                          {evening.toString(Qt::ISODate)}));

  at = QDateTime(evening.addDays(1), QTime(0, 20));
  EXPECT_TRUE(MatchStates(*model, at.date()).contains(u"Live"));  // the ask moves the days
  EXPECT_EQ(model->Count(todays, {at.date().toString(Qt::ISODate)}), seededToday);
  EXPECT_EQ(model->Count(todays, {evening.toString(Qt::ISODate)}), seededDayBefore + 1);
  EXPECT_EQ(model->Value(newest).toString(), newestBefore);
  EXPECT_EQ(MarketDayFaults(*Started({}), *model, at.date()), QStringList());
}

}  // namespace
}  // namespace zr::test::model::calendar
