// The vote services' and inquiries' statistics over a period: traffic,
// votes per item and charges, each a sum of the days the period holds.
#include <QLocale>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// The period of a statistics request: 3 "1" for every day, else 4 and 5
// the first and last day as d/m/yyyy.
struct Period {
  QString from, to;
};

Period PeriodOf(const QStringList& s) {
  if (s.value(3) == u"1") return {QStringLiteral("0000-01-01"), QStringLiteral("9999-12-31")};
  const QString from = IsoDate(s.value(4)), to = IsoDate(s.value(5));
  if (from.isEmpty() || to.isEmpty()) return {QStringLiteral("1"), QStringLiteral("0")};
  return {from, to};
}

QString StatNumber(double value) {
  return QString::number(value, 'g', 15);
}

QString StatDayId(const QVariant& day) {
  return QDate::fromString(day.toString(), Qt::ISODate).toString(QStringLiteral("yyyyMMdd"));
}

QString StatDayText(const QVariant& day) {
  const QDate date = QDate::fromString(day.toString(), Qt::ISODate);
  return QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat) + u' ' +
         QString::number(date.day());
}

QString DayCells(const ModelRows& rows, const std::function<QString(const ModelRow&)>& cell) {
  QString column;
  for (const ModelRow& row : rows) column += cell(row) + u'`';
  return column;
}

// The traffic of the period's days: the count, then per day the votes (or
// inquiries), visits, visitors, date ids and texts; the visit and visitor totals.
struct Traffic {
  QStringList days;  // 15 to 20
  qint64 visits = 0, visitors = 0;
};

Traffic TrafficOf(DemoModel& model, qint64 accessPoint, const Period& period) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT day, votes, visits, visitors FROM access_point_days "
                     "WHERE access_point = ? AND day BETWEEN ? AND ? ORDER BY day"),
      {accessPoint, period.from, period.to});
  Traffic traffic;
  for (const ModelRow& row : rows) {
    traffic.visits += row.value(2).toLongLong();
    traffic.visitors += row.value(3).toLongLong();
  }
  traffic.days = {QString::number(rows.size()), ListColumn(rows, 1), ListColumn(rows, 2),
                  ListColumn(rows, 3), DayCells(rows, [](const ModelRow& r) { return StatDayId(r[0]); }),
                  DayCells(rows, [](const ModelRow& r) { return StatDayText(r[0]); })};
  return traffic;
}

// The charges of the period's days: per day the credit, billings, GSM
// credit, date ids and texts; the totals and the free accesses.
struct Charges {
  ModelRows rows;
  QStringList columns;  // credit, billings, GSM credit, ids, texts
  double credit = 0, gsm = 0;
  qint64 free = 0;
};

Charges ChargesOf(DemoModel& model, qint64 accessPoint, const Period& period) {
  Charges charges;
  charges.rows = model.Rows(
      QStringLiteral("SELECT day, credit, billings, gsm_credit, free_accesses FROM billing_days "
                     "WHERE access_point = ? AND day BETWEEN ? AND ? ORDER BY day"),
      {accessPoint, period.from, period.to});
  for (const ModelRow& row : charges.rows) {
    charges.credit += row.value(1).toDouble();
    charges.gsm += row.value(3).toDouble();
    charges.free += row.value(4).toLongLong();
  }
  const ModelRows& rows = charges.rows;
  charges.columns = {DayCells(rows, [](const ModelRow& r) { return StatNumber(r[1].toDouble()); }),
                     ListColumn(rows, 2),
                     DayCells(rows, [](const ModelRow& r) { return StatNumber(r[3].toDouble()); }),
                     DayCells(rows, [](const ModelRow& r) { return StatDayId(r[0]); }),
                     DayCells(rows, [](const ModelRow& r) { return StatDayText(r[0]); })};
  return charges;
}

QVariant AccessPointName(DemoModel& model, qint64 id, qint64 account, int kind) {
  return model.Value(
      QStringLiteral("SELECT name FROM access_points WHERE id = ? AND account = ? AND kind = ?"),
      {id, account, kind});
}

// Request: 0 the inquiry, 1 the account, 3 "1" for every day, 4-5 the
// period. Reply: 0 the credit charged, 1 the header, 2-6 the billing days,
// 11 their count, 12 visits, 14 visitors, 15-20 the traffic days, 21 the
// GSM credit charged, 22 the free accesses.
ModelAnswer InquiryStatistics(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  const QVariant name = AccessPointName(model, id, s.value(1).toLongLong(), 1);
  if (!name.isValid()) return {{QStringLiteral("0")}, {0, 1, 3, 4, 5}};
  const Period period = PeriodOf(s);
  const Charges charges = ChargesOf(model, id, period);
  const Traffic traffic = TrafficOf(model, id, period);
  QStringList reply{StatNumber(charges.credit), name.toString()};
  reply += charges.columns;
  reply << QString() << QString() << QString() << QString()
        << QString::number(charges.rows.size()) << QString::number(traffic.visits) << QString()
        << QString::number(traffic.visitors);
  reply += traffic.days;
  reply << StatNumber(charges.gsm) << QString::number(charges.free);
  return {reply, {0, 1, 3, 4, 5}};
}

// Request: as the inquiry's. Reply: 0 the votes, 1 the highest rate, 2-6
// the items (name, alias, votes, rate, id), 11 their count, 12 visits, 14
// visitors, 15-20 the traffic days, 21 the credit charged, 22-26 the billing
// days, 27 the GSM credit charged, 28 per day, 29 the free accesses.
ModelAnswer VotesStatistics(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  if (!AccessPointName(model, id, s.value(1).toLongLong(), 3).isValid())
    return {{QStringLiteral("0")}, {0, 1, 3, 4, 5}};
  const Period period = PeriodOf(s);
  const ModelRows items = model.Rows(
      QStringLiteral("SELECT i.name, i.alias, COALESCE((SELECT SUM(d.votes) FROM vote_item_days d "
                     "WHERE d.item = i.id AND d.day BETWEEN ? AND ?), 0), i.rate, i.id "
                     "FROM vote_items i WHERE i.access_point = ? ORDER BY i.id"),
      {period.from, period.to, id});
  qint64 votes = 0;
  double best = 0;
  for (const ModelRow& item : items) {
    votes += item.value(2).toLongLong();
    best = std::max(best, item.value(3).toDouble());
  }
  const Charges charges = ChargesOf(model, id, period);
  const Traffic traffic = TrafficOf(model, id, period);
  QStringList reply{QString::number(votes), items.isEmpty() ? QString() : StatNumber(best)};
  reply << ListColumn(items, 0) << ListColumn(items, 1) << ListColumn(items, 2)
        << DayCells(items, [](const ModelRow& r) { return StatNumber(r[3].toDouble()); })
        << ListColumn(items, 4) << QString() << QString() << QString() << QString()
        << QString::number(items.size()) << QString::number(traffic.visits) << QString()
        << QString::number(traffic.visitors);
  reply += traffic.days;
  reply << StatNumber(charges.credit) << QString::number(charges.rows.size()) << charges.columns[0]
        << charges.columns[1] << charges.columns[3] << charges.columns[4] << StatNumber(charges.gsm)
        << charges.columns[2] << QString::number(charges.free);
  return {reply, {0, 1, 3, 4, 5}};
}

}  // namespace

void RegisterVoteCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD"),
                  {InquiryStatistics, {0, 1, 3, 4, 5}});
  commands.insert(QStringLiteral("ACCOUNT_ZR_VOTES_STATISTICS_LOAD"),
                  {VotesStatistics, {0, 1, 3, 4, 5}});
}

}  // namespace zr::sim
