// The demo model's calendar: the seed, written around its own "now", carried
// to a run's now and kept on today while the run passes midnight.
#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {
namespace {

// The tables whose `market_day` is a day of the publication of their `item`.
const QStringList& MarketDayTables() {
  static const QStringList tables{QStringLiteral("basket"), QStringLiteral("purchases")};
  return tables;
}

QString MarketDaysOf(const QString& table) {
  return QStringLiteral(
             "SELECT t.rowid, t.market_day, p.mon, p.tue, p.wed, p.thu, p.fri, p.sat, p.sun "
             "FROM %1 t JOIN publication_items i ON i.id = t.item "
             "JOIN publications p ON p.id = i.publication WHERE t.rowid <= ?")
      .arg(table);
}

// The day nearest `day` on which a publication of weekdays `runs` (Monday
// first) is held, going back for a day before `today` and on otherwise, so a
// past market day stays past and a coming one coming.
QDate MarketDayNear(QDate day, const QDate& today, const QList<bool>& runs) {
  if (!runs.contains(true)) return day;
  const int step = day < today ? -1 : 1;
  while (!runs.value(day.dayOfWeek() - 1)) day = day.addDays(step);
  return day;
}

}  // namespace

void DemoModel::KeepSeed() {
  for (const ModelRow& table :
       Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
    const QString name = table.value(0).toString();
    seedRows_.insert(
        name,
        Value(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM \"%1\"").arg(name)).toLongLong());
  }
  for (const QString& table : MarketDayTables())
    for (const ModelRow& row : Rows(MarketDaysOf(table), {seedRows_.value(table)})) {
      const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
      if (day.isValid()) marketDays_[table].insert(row.value(0).toLongLong(), {day, day});
    }
}

void DemoModel::MoveTo(const QDateTime& now) {
  // Whole minutes, so the seed's times keep their round form; none lands after now.
  const qint64 seconds = seedNow_.secsTo(now) - (seedNow_.secsTo(now) % 60 + 60) % 60;
  const qint64 days = seedDay_.daysTo(now.date());
  seedNow_ = seedNow_.addSecs(seconds);
  seedDay_ = now.date();
  Carry(seconds, days);
  clock_ = PinnedClock(now);
}

void DemoModel::SetClock(ModelClock clock) {
  clock_ = std::move(clock);
  follows_ = false;
}

void DemoModel::FollowClock(ModelClock clock) {
  clock_ = std::move(clock);
  follows_ = true;
}

void DemoModel::KeepToday() {
  if (!follows_) return;
  const QDate today = Today();
  const qint64 days = seedDay_.daysTo(today);
  if (days == 0) return;
  seedDay_ = today;
  Carry(0, days);
}

void DemoModel::Carry(qint64 seconds, qint64 days) {
  for (const DatedColumn& dated : DatedColumns(*this)) {
    const qint64 by = dated.time ? seconds : days;
    if (by == 0 || (dated.column == u"market_day" && MarketDayTables().contains(dated.table)))
      continue;
    // Names come from the database's own catalogue, never from a request; a
    // cell a request left empty or unreadable stays as it is.
    Exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3(\"%2\", ?) "
                        "WHERE %3(\"%2\") IS NOT NULL AND rowid <= ?")
             .arg(dated.table, dated.column,
                  dated.time ? QStringLiteral("datetime") : QStringLiteral("date")),
         {QStringLiteral("%1 %2").arg(by).arg(dated.time ? QStringLiteral("seconds")
                                                         : QStringLiteral("days")),
          seedRows_.value(dated.table)});
  }
  if (days != 0) PlaceMarketDays();
}

// Each from the day the seed wrote, so that moves day by day never drift;
// a market day a request changed since is the buyer's and stays.
void DemoModel::PlaceMarketDays() {
  const qint64 days = SeedDay().daysTo(seedDay_);
  for (const QString& table : MarketDayTables())
    for (const ModelRow& row : Rows(MarketDaysOf(table), {seedRows_.value(table)})) {
      const auto seeded = marketDays_[table].find(row.value(0).toLongLong());
      const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
      if (seeded == marketDays_[table].end() || day != seeded->placed) continue;
      QList<bool> runs;
      for (int weekday = 0; weekday < 7; ++weekday) runs << row.value(2 + weekday).toBool();
      seeded->placed = MarketDayNear(seeded->written.addDays(days), seedDay_, runs);
      if (seeded->placed != day)
        Exec(QStringLiteral("UPDATE %1 SET market_day = ? WHERE rowid = ?").arg(table),
             {seeded->placed.toString(Qt::ISODate), row.value(0)});
    }
}

QList<DatedColumn> DatedColumns(const DemoModel& model) {
  QList<DatedColumn> dated;
  for (const ModelRow& table :
       model.Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
    const QString name = table.value(0).toString();
    for (const ModelRow& column :
         model.Rows(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {name})) {
      const QStringList type = column.value(1).toString().split(u' ', Qt::SkipEmptyParts);
      const QString kind = type.value(0);
      if (kind != u"DATE" && kind != u"DATETIME") continue;
      dated << DatedColumn{name, column.value(0).toString(), kind == u"DATETIME",
                           type.contains(QStringLiteral("AHEAD"))};
    }
  }
  return dated;
}

}  // namespace zr::sim
