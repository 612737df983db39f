// The vote services' and inquiries' statistics over a period: traffic,
// votes per item and charges, each a sum of the days the period holds.
#include <QLocale>
#include <QTime>
#include <algorithm>

#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// The period of a statistics request: 3 "1" for every day, else 4 and 5
// the first and last day as d/m/yyyy, from the time of 6 to that of 7 (none:
// the whole day). Statistics are kept by day, so a day counts whole; a stop
// before the start holds no day.
struct Period {
  QString from, to;
};

QTime StatTime(const QString& text, const QTime& none) {
  const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
  return time.isValid() ? time : none;
}

Period PeriodOf(const QStringList& s) {
  const Period none{QStringLiteral("1"), QStringLiteral("0")};
  if (s.value(3) == u"1") return {QStringLiteral("0000-01-01"), QStringLiteral("9999-12-31")};
  const QString from = IsoDate(s.value(4)), to = IsoDate(s.value(5));
  if (from.isEmpty() || to.isEmpty()) return none;
  const QDateTime start(QDate::fromString(from, Qt::ISODate), StatTime(s.value(6), QTime(0, 0)));
  const QDateTime stop(QDate::fromString(to, Qt::ISODate), StatTime(s.value(7), QTime(23, 59, 59)));
  if (stop < start) return none;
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
  const ModelRows rows =
      model.Rows(QStringLiteral("SELECT day, votes, visits, visitors FROM access_point_days "
                                "WHERE access_point = ? AND day BETWEEN ? AND ? ORDER BY day"),
                 {accessPoint, period.from, period.to});
  Traffic traffic;
  for (const ModelRow& row : rows) {
    traffic.visits += row.value(2).toLongLong();
    traffic.visitors += row.value(3).toLongLong();
  }
  traffic.days = {QString::number(rows.size()),
                  ListColumn(rows, 1),
                  ListColumn(rows, 2),
                  ListColumn(rows, 3),
                  DayCells(rows, [](const ModelRow& r) { return StatDayId(r[0]); }),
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
  if (!name.isValid()) return {{QStringLiteral("0")}, {0, 1, 3, 4, 5, 6, 7}};
  const Period period = PeriodOf(s);
  const Charges charges = ChargesOf(model, id, period);
  const Traffic traffic = TrafficOf(model, id, period);
  QStringList reply{StatNumber(charges.credit), name.toString()};
  reply += charges.columns;
  reply << QString() << QString() << QString() << QString() << QString::number(charges.rows.size())
        << QString::number(traffic.visits) << QString() << QString::number(traffic.visitors);
  reply += traffic.days;
  reply << StatNumber(charges.gsm) << QString::number(charges.free);
  return {reply, {0, 1, 3, 4, 5, 6, 7}};
}

// Request: as the inquiry's. Reply: 0 the votes, 1 the highest rate, 2-6
// the items (name, alias, votes, rate, id), 11 their count, 12 visits, 14
// visitors, 15-20 the traffic days, 21 the credit charged, 22-26 the billing
// days, 27 the GSM credit charged, 28 per day, 29 the free accesses.
ModelAnswer VotesStatistics(DemoModel& model, const QStringList& s) {
  const qint64 id = s.value(0).toLongLong();
  if (!AccessPointName(model, id, s.value(1).toLongLong(), 3).isValid())
    return {{QStringLiteral("0")}, {0, 1, 3, 4, 5, 6, 7}};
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
  return {reply, {0, 1, 3, 4, 5, 6, 7}};
}

// ---- Competitions and matches --------------------------------------------------

bool OwnsVote(DemoModel& model, qint64 accessPoint, qint64 account) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM access_points WHERE id = ? AND "
                                    "account = ? AND kind = 3"),
                     {accessPoint, account}) > 0;
}

// A count and the ids and names of `rows`, one column each.
QStringList Group(const ModelRows& rows) {
  return QStringList{QString::number(rows.size())} + ListColumns(rows, 2);
}

// Request: 0 the vote, 1 the account, 2 the games type. Reply: every
// competition, the vote's, every odds type, the vote's; each a count, ids, names.
ModelAnswer Competitions(DemoModel& model, const QStringList& s) {
  const qint64 vote = s.value(0).toLongLong();
  const int games = s.value(2).toInt();
  if (!OwnsVote(model, vote, s.value(1).toLongLong()))
    return {Group({}) + Group({}) + Group({}) + Group({}), {0, 1, 2}};
  QStringList reply = Group(model.Rows(
      QStringLiteral("SELECT id, name FROM competitions WHERE game_type = ? ORDER BY id"),
      {games}));
  reply += Group(model.Rows(QStringLiteral("SELECT c.id, c.name FROM competitions c JOIN "
                                           "vote_competitions v ON v.competition = c.id WHERE "
                                           "v.access_point = ? AND c.game_type = ? ORDER BY c.id"),
                            {vote, games}));
  reply += Group(model.Rows(
      QStringLiteral("SELECT id, name FROM odds_types WHERE game_type = ? ORDER BY id"), {games}));
  reply += Group(model.Rows(QStringLiteral("SELECT o.id, o.name FROM odds_types o JOIN "
                                           "vote_odds_types v ON v.odds_type = o.id WHERE "
                                           "v.access_point = ? AND o.game_type = ? ORDER BY o.id"),
                            {vote, games}));
  return {reply, {0, 1, 2}};
}

// Request: 0 the vote, 1 the account, 2 the games type, 3 the chosen ids
// joined by ",", 4 their names (a new one has id 0). `table`, `column` and
// `known` are this file's own names.
ModelAnswer SaveChoice(DemoModel& model, const QStringList& s, const QString& table,
                       const QString& column, const QString& known, const QString& saved) {
  const qint64 vote = s.value(0).toLongLong();
  if (!OwnsVote(model, vote, s.value(1).toLongLong()))
    return {Refused(QStringLiteral("Vote not found.")), {0, 1, 2, 3, 4}};
  QStringList ids = s.value(3).split(u',', Qt::SkipEmptyParts);
  const QStringList names = s.value(4).split(u',');
  for (qsizetype at = 0; at < ids.size(); ++at) {
    if (ids[at] == u"0") {
      // A name typed in the window is a new entry of the platform's list.
      const QString name = names.value(at).trimmed();
      if (name.isEmpty())
        return {Refused(QStringLiteral("A new entry needs a name.")), {0, 1, 2, 3, 4}};
      model.Exec(QStringLiteral("INSERT INTO %1 (name, game_type) VALUES (?, ?)").arg(known),
                 {name, s.value(2).toInt()});
      ids[at] = QString::number(model.LastId());
    } else if (model.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = ?").arg(known),
                           {ids[at].toLongLong()}) == 0) {
      return {Refused(QStringLiteral("Unknown id: %1").arg(ids[at])), {0, 1, 2, 3, 4}};
    }
  }
  model.Exec(QStringLiteral("DELETE FROM %1 WHERE access_point = ? AND %2 IN (SELECT id FROM %3 "
                            "WHERE game_type = ?)")
                 .arg(table, column, known),
             {vote, s.value(2).toInt()});
  for (const QString& id : ids)
    model.Exec(QStringLiteral("INSERT OR IGNORE INTO %1 (access_point, %2) VALUES (?, ?)")
                   .arg(table, column),
               {vote, id.toLongLong()});
  return {{QStringLiteral("OK"), saved}, {0, 1, 2, 3, 4}};
}

ModelAnswer SaveCompetitions(DemoModel& model, const QStringList& s) {
  return SaveChoice(model, s, QStringLiteral("vote_competitions"), QStringLiteral("competition"),
                    QStringLiteral("competitions"), QStringLiteral("Competitions saved."));
}

ModelAnswer SaveOddsTypes(DemoModel& model, const QStringList& s) {
  return SaveChoice(model, s, QStringLiteral("vote_odds_types"), QStringLiteral("odds_type"),
                    QStringLiteral("odds_types"), QStringLiteral("Odds types saved."));
}

QString IsoTime(const QDateTime& at) {
  return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A match `m`'s state and the scores known at the time `k.now`: a score is
// told once its half is played (the half-time one 45 minutes after the
// kick-off, the full-time one when the match is finished), else it is empty.
const QString kMatchClock = QStringLiteral("WITH k(now) AS (SELECT ?) ");
const QString kMatchState = QStringLiteral(
    "CASE WHEN m.kickoff > k.now THEN 'Scheduled' "
    "WHEN datetime(m.kickoff, '+2 hours') > k.now THEN 'Live' ELSE 'Finished' END");
const QString kMatchHalfTime = QStringLiteral(
    "CASE WHEN datetime(m.kickoff, '+45 minutes') <= k.now THEN m.half_time ELSE '' END");
const QString kMatchFullTime = QStringLiteral(
    "CASE WHEN datetime(m.kickoff, '+2 hours') <= k.now THEN m.full_time ELSE '' END");

// The demo's live match kicks off the hour before the current hour, or at
// midnight in a day's first hour: today's match, live at any hour of a run
// (until a save gives it a kick-off of its own).
void KickOffLiveMatch(DemoModel& model) {
  const QDateTime now = model.Now();
  const QDateTime kickOff = QDateTime(now.date(), QTime(std::max(now.time().hour() - 1, 0), 0));
  model.Exec(QStringLiteral("UPDATE matches SET kickoff = ? WHERE kicks_off_live = 1"),
             {IsoTime(kickOff)});
}

// Request: 0 the competitions joined by ",", 1 the account, 2 "1" for the
// matches with odds only, 3-4 the days from and to, 5 the vote. Reply
// columns 1-17: item, match, auto update, competition, state, teams, scores,
// custom id, time, day, disabled, extra time, penalties, group.
ModelAnswer Matches(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5};
  KickOffLiveMatch(model);
  const QString from = IsoDate(s.value(3)), to = IsoDate(s.value(4));
  const QString now = IsoTime(model.Now());
  ModelRows rows;
  for (const QString& competition : s.value(0).split(u',', Qt::SkipEmptyParts))
    rows += model.Rows(
        kMatchClock +
            QStringLiteral("SELECT m.id, m.match, m.auto_update, m.competition, %1, m.team1, "
                           "m.team2, %2, %3, m.custom_id, time(m.kickoff), "
                           "date(m.kickoff), '', m.disabled, m.extra_time, m.penalties, "
                           "m.file_group FROM matches m JOIN access_points p ON "
                           "p.id = m.access_point JOIN k "
                           "WHERE m.competition = ? AND p.account = ? AND "
                           "(? = '' OR m.access_point = ?) "
                           "AND date(m.kickoff) BETWEEN ? AND ? "
                           "AND (? <> '1' OR EXISTS (SELECT 1 FROM match_odds o WHERE "
                           "o.match = m.match)) ORDER BY m.kickoff, m.id")
                .arg(kMatchState, kMatchFullTime, kMatchHalfTime),
        {now, competition.toLongLong(), s.value(1).toLongLong(),
         s.value(5).isEmpty() ? QStringLiteral("") : s.value(5), s.value(5).toLongLong(),
         from.isEmpty() ? QStringLiteral("0000-01-01") : from,
         to.isEmpty() ? QStringLiteral("9999-12-31") : to,
         s.value(2).isEmpty() ? QStringLiteral("0") : s.value(2)});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 17), keys};
}

// The rows of a list save: `count` rows, each column a slot "a`b`".
QList<QStringList> SavedRows(const QStringList& s, int count, const QVector<int>& columns) {
  QList<QStringList> rows;
  for (int row = 0; row < count; ++row) {
    QStringList cells;
    for (const int slot : columns) cells << s.value(slot).split(u'`').value(row);
    rows << cells;
  }
  return rows;
}

// A day and a time as the client shows them: d/m/yyyy and hh:mm[:ss].
QString KickOffOf(const QString& day, const QString& time) {
  const QString iso = IsoDate(day);
  const QTime at = QTime::fromString(
      time.trimmed(), time.count(u':') == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
  if (iso.isEmpty() || !at.isValid()) return {};
  return iso + u' ' + at.toString(QStringLiteral("HH:mm:ss"));
}

// Request (32 slots): 0 the competition, 1 the account, 2 the rows sent,
// then one column a slot: 4 item (0: new), 5 time, 6 full time, 7 team 1, 8
// day, 9 match, 10 auto update, 11 half time, 12 custom id, 14 disabled, 15
// team 2, 18 extra time, 19 penalties, 20 group; 17 the vote.
ModelAnswer SaveMatches(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20};
  const qint64 competition = s.value(0).toLongLong(), vote = s.value(17).toLongLong();
  if (!OwnsVote(model, vote, s.value(1).toLongLong()))
    return {Refused(QStringLiteral("Vote not found.")), keys};
  const auto rows =
      SavedRows(s, s.value(2).toInt(), {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 19, 20});
  for (const QStringList& r : rows) {
    if (r[3].trimmed().isEmpty() || r[10].trimmed().isEmpty())
      return {Refused(QStringLiteral("Both teams are needed.")), keys};
    if (KickOffOf(r[4], r[1]).isEmpty())
      return {Refused(QStringLiteral("Invalid kick-off: %1 %2").arg(r[4], r[1])), keys};
  }
  for (const QStringList& r : rows) {
    const QVariantList values{r[3].trimmed(),
                              r[10].trimmed(),
                              r[2].trimmed(),
                              r[7].trimmed(),
                              r[8].trimmed(),
                              KickOffOf(r[4], r[1]),
                              r[9] == u"1" ? 1 : 0,
                              r[6] == u"1" ? 1 : 0,
                              r[11],
                              r[12],
                              r[13]};
    const qint64 item = r[0].toLongLong();
    if (item > 0 && model.Count(QStringLiteral("SELECT COUNT(*) FROM matches WHERE id = ? AND "
                                               "access_point = ?"),
                                {item, vote}) > 0) {
      model.Exec(
          QStringLiteral("UPDATE matches SET team1 = ?, team2 = ?, full_time = ?, half_time = ?, "
                         "custom_id = ?, kickoff = ?, disabled = ?, auto_update = ?, "
                         "extra_time = ?, penalties = ?, file_group = ?, kicks_off_live = 0 "
                         "WHERE id = ?"),
          QVariantList(values) << item);
      continue;
    }
    const qint64 match =
        r[5].toLongLong() > 0
            ? r[5].toLongLong()
            : model.Value(QStringLiteral("SELECT COALESCE(MAX(match), 0) + 1 FROM matches"))
                  .toLongLong();
    model.Exec(QStringLiteral("INSERT INTO matches (team1, team2, full_time, half_time, custom_id, "
                              "kickoff, disabled, auto_update, extra_time, penalties, file_group, "
                              "match, competition, access_point) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList(values) << match << competition << vote);
  }
  return {{QStringLiteral("OK"), QStringLiteral("Matches saved.")}, keys};
}

// Request: 0 the match, 1 the account. Reply columns 1-8: id, -, type,
// names, odds, -, disabled, auto update.
ModelAnswer MatchOdds(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT o.id, '', o.odds_type, o.names, o.odds, '', o.disabled, o.auto_update "
                     "FROM match_odds o WHERE o.match = ? AND EXISTS (SELECT 1 FROM matches m JOIN "
                     "access_points p ON p.id = m.access_point WHERE m.match = o.match AND "
                     "p.account = ?) ORDER BY o.id"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 8), {0, 1}};
}

// Request (32 slots): 0 the match, 1 the account, 2 the rows sent, then
// one column a slot: 4 id (0: new), 5 type, 6 names, 7 odds, 9 disabled,
// 10 auto update.
ModelAnswer SaveMatchOdds(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 4, 5, 6, 7, 9, 10};
  const qint64 match = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM matches m JOIN access_points p ON "
                                 "p.id = m.access_point WHERE m.match = ? AND p.account = ?"),
                  {match, s.value(1).toLongLong()}) == 0)
    return {Refused(QStringLiteral("Match not found.")), keys};
  auto rows = SavedRows(s, s.value(2).toInt(), {4, 5, 6, 7, 9, 10});
  // The window sends its lists' commas as "*****"; they are kept as the load gives them.
  for (QStringList& r : rows) {
    r[2].replace(QStringLiteral("*****"), QStringLiteral(","));
    r[3].replace(QStringLiteral("*****"), QStringLiteral(","));
  }
  for (const QStringList& r : rows) {
    if (r[1].trimmed().isEmpty())
      return {Refused(QStringLiteral("Each row needs its type.")), keys};
    for (const QString& odd : r[3].split(u','))
      if (odd.trimmed().toDouble() <= 0)
        return {Refused(QStringLiteral("Invalid odds: %1").arg(odd)), keys};
  }
  for (const QStringList& r : rows) {
    const QVariantList values{r[1].trimmed(), r[2], r[3], r[4] == u"1" ? 1 : 0,
                              r[5] == u"1" ? 1 : 0};
    const qint64 id = r[0].toLongLong();
    if (id > 0 &&
        model.Count(QStringLiteral("SELECT COUNT(*) FROM match_odds WHERE id = ? AND match = ?"),
                    {id, match}) > 0)
      model.Exec(
          QStringLiteral("UPDATE match_odds SET odds_type = ?, names = ?, odds = ?, disabled = ?, "
                         "auto_update = ? WHERE id = ?"),
          QVariantList(values) << id);
    else
      model.Exec(
          QStringLiteral("INSERT INTO match_odds (odds_type, names, odds, disabled, auto_update, "
                         "match) VALUES (?, ?, ?, ?, ?, ?)"),
          QVariantList(values) << match);
  }
  return {{QStringLiteral("OK"), QStringLiteral("Odds saved.")}, keys};
}

// Request: 0 the account, 1 the match, 12 the page. Reply columns 1-16: id,
// event, side, category, minute, extra minute, side code, player, team, -, -,
// assist; 19 the pages.
ModelAnswer MatchEvents(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral("SELECT e.id, e.event, CASE e.side WHEN 1 THEN 'Home' ELSE 'Away' END, "
                     "e.category, e.minute, e.extra_minute, e.side, e.player, "
                     "CASE e.side WHEN 1 THEN m.team1 ELSE m.team2 END, '', '', e.assist, '', '', "
                     "'', '' FROM match_events e JOIN matches m ON m.match = e.match "
                     "JOIN access_points p ON p.id = m.access_point "
                     "WHERE e.match = ? AND p.account = ? ORDER BY e.minute, e.id"),
      {s.value(1).toLongLong(), s.value(0).toLongLong()});
  QStringList reply{QString::number(rows.size())};
  reply += ListColumns(rows, 16);
  reply << QString() << QString() << QString::number(rows.isEmpty() ? 0 : 1) << QString()
        << QString();
  return {reply, {0, 1}};
}

// ---- Tickets ---------------------------------------------------------------------

constexpr int kTicketsPageSize = 3;

bool OwnsTicket(DemoModel& model, qint64 ticket, qint64 account) {
  return model.Count(QStringLiteral("SELECT COUNT(*) FROM vote_tickets t JOIN access_points p ON "
                                    "p.id = t.access_point WHERE t.id = ? AND p.account = ?"),
                     {ticket, account}) > 0;
}

// Request: 0 the account, 1 the vote, 2 the ticket's code (part), 3-4 the
// days placed, 5 the schedule, 6 the status, 7 the gateway (1 USSD, 2 the
// terminal; stored as 0 and 1), 8 "1" for tickets
// with a bet, 9 the phone (part), 12 the page. Reply columns 1-23, 19 the pages.
ModelAnswer TicketsList(DemoModel& model, const QStringList& s) {
  const QVector<int> keys{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
  const QString from = IsoDate(s.value(3)), to = IsoDate(s.value(4));
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "SELECT t.id, t.code, t.name, t.phone, (SELECT COUNT(*) FROM ticket_bets b WHERE "
          "b.ticket = t.id), t.disabled, '', t.win, t.lost, t.refund, t.settled, t.gateway, t.bet, "
          "t.odds, t.max_odds, t.gain, t.max_gain, t.currency, '', t.settled_at, t.placed, "
          "t.settle_balance, t.completed FROM vote_tickets t JOIN access_points p ON "
          "p.id = t.access_point WHERE p.account = ? AND t.access_point = ? "
          "AND instr(lower(t.code), lower(?)) > 0 AND instr(t.phone, ?) > 0 "
          "AND date(t.placed) BETWEEN ? AND ? "
          "AND CASE ? WHEN 1 THEN t.completed > 0 WHEN 2 THEN t.completed = 0 AND t.disabled = 0 "
          "WHEN 3 THEN t.completed = 0 AND t.settled = 0 AND date(t.placed) < ? "
          "WHEN 4 THEN t.disabled = 1 ELSE 1 END "
          "AND CASE ? WHEN 1 THEN t.win = 1 WHEN 2 THEN t.lost = 1 WHEN 3 THEN t.settled = 1 "
          "WHEN 4 THEN t.refund = 1 WHEN 5 THEN t.settled = 0 AND t.refund = 0 "
          "WHEN 6 THEN t.win = 1 AND t.settled = 1 WHEN 7 THEN t.win = 1 AND t.settled = 0 ELSE 1 "
          "END "
          "AND (? = 0 OR t.gateway = ? - 1) AND (? <> '1' OR CAST(t.bet AS REAL) > 0) "
          "ORDER BY t.placed, t.id"),
      {s.value(0).toLongLong(), s.value(1).toLongLong(),
       s.value(2).isNull() ? QStringLiteral("") : s.value(2).trimmed(),
       s.value(9).isNull() ? QStringLiteral("") : s.value(9).trimmed(),
       from.isEmpty() ? QStringLiteral("0000-01-01") : from,
       to.isEmpty() ? QStringLiteral("9999-12-31") : to, s.value(5).toInt(),
       model.Today().toString(Qt::ISODate), s.value(6).toInt(), s.value(7).toInt(),
       s.value(7).toInt(), s.value(8).isNull() ? QStringLiteral("") : s.value(8)});
  const ModelRows page = PageOf(rows, std::max(1, s.value(12).toInt()), kTicketsPageSize);
  QStringList reply{QString::number(page.size())};
  reply += ListColumns(page, 23);
  reply[19] = QString::number(rows.isEmpty() ? 0 : PageCount(rows.size(), kTicketsPageSize));
  return {reply, keys};
}

// Request: 0 the account, 1 the ticket. Reply: its bets, columns 1-18 with
// the match's competition, state, scores and kick-off; 19 the pages, 20 the matches.
ModelAnswer TicketBets(DemoModel& model, const QStringList& s) {
  const qint64 ticket = s.value(1).toLongLong();
  if (!OwnsTicket(model, ticket, s.value(0).toLongLong()))
    return {QStringList{QStringLiteral("0")} + QStringList(21), {0, 1}};
  KickOffLiveMatch(model);
  const ModelRows rows = model.Rows(
      kMatchClock +
          QStringLiteral("SELECT b.id, b.code, b.team, b.odds, b.odds_type, '', b.voted, '', "
                         "c.name, %1, m.custom_id, %2, %3, date(m.kickoff), time(m.kickoff), "
                         "b.disabled, b.win, b.lost FROM ticket_bets b "
                         "JOIN matches m ON m.match = b.match JOIN competitions c ON "
                         "c.id = m.competition JOIN k WHERE b.ticket = ? ORDER BY b.id")
              .arg(kMatchState, kMatchHalfTime, kMatchFullTime),
      {IsoTime(model.Now()), ticket});
  QStringList reply{QString::number(rows.size())};
  reply += ListColumns(rows, 18);
  QString matches;
  for (const ModelRow& row : model.Rows(
           QStringLiteral("SELECT match FROM ticket_bets WHERE ticket = ? ORDER BY id"), {ticket}))
    matches += row.value(0).toString() + u'`';
  reply << QStringLiteral("1") << matches << QString();
  return {reply, {0, 1}};
}

// Request: 0 the ticket, 1 the account. Reply: win, lost, settled, archived,
// disabled, refund, completed, the title.
ModelAnswer TicketLoad(DemoModel& model, const QStringList& s) {
  const ModelRows found = model.Rows(
      QStringLiteral(
          "SELECT t.win, t.lost, t.settled, t.archived, t.disabled, t.refund, "
          "CASE WHEN t.completed > 0 THEN 1 ELSE 0 END, t.code FROM vote_tickets t "
          "JOIN access_points p ON p.id = t.access_point WHERE t.id = ? AND p.account = ?"),
      {s.value(0).toLongLong(), s.value(1).toLongLong()});
  if (found.isEmpty()) return {Refused(QStringLiteral("Ticket not found.")), {0, 1}};
  QStringList reply{QStringLiteral("OK")};
  for (const QVariant& value : found.first()) reply << value.toString();
  return {reply, {0, 1}};
}

// Request: 0 the ticket, 1 archived, 2 disabled, 3 completed, 4 refund.
ModelAnswer TicketSave(DemoModel& model, const QStringList& s) {
  const qint64 ticket = s.value(0).toLongLong();
  if (model.Count(QStringLiteral("SELECT COUNT(*) FROM vote_tickets WHERE id = ?"), {ticket}) == 0)
    return {Refused(QStringLiteral("Ticket not found.")), {0, 1, 2, 3, 4}};
  auto flag = [&](int slot) { return s.value(slot) == u"1" ? 1 : 0; };
  // A ticket completed by hand keeps the code it had, or 1.
  model.Exec(QStringLiteral("UPDATE vote_tickets SET archived = ?, disabled = ?, refund = ?, "
                            "completed = CASE WHEN ? = 0 THEN 0 WHEN completed > 0 THEN completed "
                            "ELSE 1 END WHERE id = ?"),
             {flag(1), flag(2), flag(4), flag(3), ticket});
  return {{QStringLiteral("OK"), QStringLiteral("Ticket updated.")}, {0, 1, 2, 3, 4}};
}

}  // namespace

void RegisterVoteCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD"),
                  {InquiryStatistics, {0, 1, 3, 4, 5, 6, 7}});
  commands.insert(QStringLiteral("ACCOUNT_ZR_VOTES_STATISTICS_LOAD"),
                  {VotesStatistics, {0, 1, 3, 4, 5, 6, 7}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITIONS"),
                  {Competitions, {0, 1, 2}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS"),
                  {SaveCompetitions, {0, 1, 2, 3, 4}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITIONS_ODDS"),
                  {SaveOddsTypes, {0, 1, 2, 3, 4}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES"),
                  {Matches, {0, 1, 2, 3, 4, 5}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES"),
                  {SaveMatches, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES_ODDS"),
                  {MatchOdds, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES_ODDS"),
                  {SaveMatchOdds, {0, 1, 2, 4, 5, 6, 7, 9, 10}});
  commands.insert(QStringLiteral("ACCOUNT_VOTE_MATCH_EVENTS"), {MatchEvents, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_VOTE_TICKETS_LIST"),
                  {TicketsList, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}});
  commands.insert(QStringLiteral("ACCOUNT_VOTE_TICKETS_DETAILS"), {TicketBets, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_TICKET_DETAILS_LOAD"), {TicketLoad, {0, 1}});
  commands.insert(QStringLiteral("ACCOUNT_TICKET_DETAILS_SAVE"), {TicketSave, {0, 1, 2, 3, 4}});
}

}  // namespace zr::sim
