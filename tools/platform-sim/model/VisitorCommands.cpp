// Who reached an access point over a period: its visits, and what each
// visit was charged.
#include <algorithm>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

constexpr int kVisitorSlots = 22;

// Request: 3 "1" for every day, else 4 and 5 the first and last day
// (d/m/yyyy) from 12 to 13 the times. An unreadable day chooses nothing.
struct VisitPeriod {
  QString from, to;
};

VisitPeriod VisitPeriodOf(const QStringList& s) {
  if (s.value(3) == u"1") return {QStringLiteral("0000-01-01"), QStringLiteral("9999-12-31")};
  const QString from = IsoDate(s.value(4)), to = IsoDate(s.value(5));
  if (from.isEmpty() || to.isEmpty()) return {QStringLiteral("1"), QStringLiteral("0")};
  const QString fromTime = s.value(12).trimmed(), toTime = s.value(13).trimmed();
  return {from + u' ' + (fromTime.isEmpty() ? QStringLiteral("00:00:00") : fromTime),
          to + u' ' + (toTime.isEmpty() ? QStringLiteral("23:59:59") : toTime)};
}

QStringList VisitorReply(const ModelRows& rows, int columns) {
  QStringList reply{QString::number(rows.size()), QString()};
  reply += ListColumns(rows, columns);
  while (reply.size() < kVisitorSlots) reply.append(QString());
  return reply;
}

// The visits of the account's access point in the period, searched by name or phone.
const QString kVisitsFrom = QStringLiteral(
    "FROM access_point_visits v JOIN visitors p ON p.phone = v.phone "
    "JOIN access_points a ON a.id = v.access_point ");
const QString kVisitsWhere = QStringLiteral(
    "WHERE v.access_point = ? AND a.account = ? AND v.visited BETWEEN ? AND ? "
    "AND (? = '' OR instr(lower(p.name), lower(?)) > 0 OR instr(p.phone, ?) > 0) ");

QVariantList VisitValues(const QStringList& s) {
  const VisitPeriod period = VisitPeriodOf(s);
  const QString search = s.value(10).trimmed();
  return {s.value(0).toLongLong(),
          s.value(1).toLongLong(),
          period.from,
          period.to,
          search,
          search,
          search};
}

// The rows the visitors list's "Limit" keeps: with slot 6 "1", the rows from
// place 7 (counted from 0) up to place 8, an unreadable bound leaving its
// side open. The list has no amount to bound, only its rows.
ModelRows Limited(const ModelRows& rows, const QStringList& s) {
  if (s.value(6) != u"1") return rows;
  bool fromRead = false, toRead = false;
  const int from = std::max(0, s.value(7).trimmed().toInt(&fromRead));
  const int to = s.value(8).trimmed().toInt(&toRead);
  const qsizetype first = fromRead ? from : 0;
  const qsizetype last = toRead ? std::min<qsizetype>(std::max(0, to), rows.size()) : rows.size();
  return first < last ? rows.mid(first, last - first) : ModelRows();
}

// Request: 0 the access point, 1 the account, the period, 6 to 8 the limit,
// 9 "0" for one row per visitor (its latest visit), else one per visit,
// 10 the search, 11 the kind (0 all, 1 visits, 2 actors). Reply columns:
// 2 name, 3 country, 4 city, 6 phone, 7 kind, 8 time, 12 media.
ModelAnswer Visitors(DemoModel& model, const QStringList& s) {
  QVariantList values = VisitValues(s);
  const int kind = s.value(11).toInt();
  values << kind << kind - 1 << (s.value(9) == u"0" ? 1 : 0);
  // Each visit numbered from its visitor's latest: without details, the 1st only.
  ModelRows rows = model.Rows(
      QStringLiteral("SELECT * FROM (SELECT p.name, p.country, p.city, '', p.phone, v.kind, "
                     "v.visited, '', '', '', v.media, v.id, ROW_NUMBER() OVER (PARTITION BY "
                     "p.phone ORDER BY v.visited DESC, v.id DESC) AS latest ") +
          kVisitsFrom + kVisitsWhere +
          QStringLiteral("AND (? = 0 OR v.kind = ?)) WHERE (? = 0 OR latest = 1) "
                         "ORDER BY visited, id"),
      values);
  for (ModelRow& row : rows) row = row.mid(0, 11);  // the id and place only order
  return {VisitorReply(Limited(rows, s), 11), {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
}

// Request: as the visitors, 11 the credit (0 all, 1 platform credit, 2 GSM
// credit), 6 "1" to keep the charges from 7 to 8. Reply columns: 2 name,
// 3 country, 4 city, 5 currency, 6 phone, 7 credit, 8 time, 10 expiry,
// 12 GSM credit, 13 selection, 14 duration, 15 media, 16 credit type.
ModelAnswer BillingVisitors(DemoModel& model, const QStringList& s) {
  QVariantList values = VisitValues(s);
  const int credit = s.value(11).toInt();
  const bool limited = s.value(6) == u"1";
  values << credit << credit << credit << limited << s.value(7).toDouble() << s.value(8).toDouble();
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT p.name, p.country, p.city, c.currency, p.phone, c.credit, "
                     "v.visited, '', c.expires, '', c.gsm_credit, c.selection, c.duration, "
                     "v.media, c.credit_type ") +
          kVisitsFrom + QStringLiteral("JOIN visit_charges c ON c.visit = v.id ") + kVisitsWhere +
          QStringLiteral(
              "AND (? = 0 OR (? = 1 AND CAST(c.credit AS REAL) > 0) OR "
              "(? = 2 AND CAST(c.gsm_credit AS REAL) > 0)) "
              "AND (? = 0 OR CAST(c.credit AS REAL) + CAST(c.gsm_credit AS REAL) BETWEEN ? AND ?) "
              "ORDER BY v.visited, v.id"),
      values);
  return {VisitorReply(rows, 15), {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}};
}

}  // namespace

void RegisterVisitorCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST"),
                  {Visitors, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST_BILLING"),
                  {BillingVisitors, {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}});
}

}  // namespace zr::sim
