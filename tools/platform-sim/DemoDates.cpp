// Moving the demo's dated rows along with the calendar.
#include "tools/platform-sim/DemoDates.h"

#include <QRegularExpression>
#include <QTime>
#include <vector>

namespace zr::sim {
namespace {

// The lists filtered by date and the details that repeat their days.
const QStringList& DatedCommands() {
  static const QStringList commands{};
  return commands;
}

// The lists that speak of the feed's activities, dated on the feed's days.
const QStringList& SocialCommands() {
  static const QStringList commands{};
  return commands;
}

const QRegularExpression& DayPattern() {
  static const QRegularExpression kDay(QStringLiteral("\\b(\\d{1,2})/(\\d{1,2})/(\\d{4})\\b"));
  return kDay;
}

QDate DayOf(const QRegularExpressionMatch& match) {
  return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

// A day written with a leading zero in its day or month ("15/03/2024") keeps
// two digits in both; one written without ("15/3/2024") keeps none.
QString DayText(const QRegularExpressionMatch& written, const QDate& day) {
  const bool padded = written.captured(1).startsWith(u'0') || written.captured(2).startsWith(u'0');
  return day.toString(padded ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("d/M/yyyy"));
}

QString Moved(const QString& text, qint64 days) {
  QString moved;
  qsizetype from = 0;
  for (const auto& match : DayPattern().globalMatch(text)) {
    const QDate day = DayOf(match);
    if (!day.isValid()) continue;
    const QDate to = day.addDays(days);
    moved += text.mid(from, match.capturedStart() - from);
    moved += DayText(match, to);
    from = match.capturedEnd();
  }
  return from == 0 ? text : moved + text.mid(from);
}

// Keyed replies with the others: one row asked alone reads as in its list.
std::vector<QStringList*> RepliesOf(CommandRule& rule) {
  std::vector<QStringList*> all{&rule.reply};
  for (QStringList& keyed : rule.keyed) all.push_back(&keyed);
  return all;
}

void MoveCommand(CommandTable& table, const QString& command, qint64 days) {
  const auto it = table.find(command);
  if (it == table.end()) return;
  for (CommandRule& rule : *it)
    for (QStringList* reply : RepliesOf(rule))
      for (QString& slot : *reply) slot = Moved(slot, days);
}

QDate LatestDay(CommandTable& table, const QString& command) {
  QDate latest;
  const auto it = table.find(command);
  if (it == table.end()) return latest;
  for (CommandRule& rule : *it)
    for (const QStringList* reply : RepliesOf(rule))
      for (const QString& slot : *reply)
        for (const auto& match : DayPattern().globalMatch(slot)) {
          const QDate day = DayOf(match);
          if (day.isValid() && (!latest.isValid() || day > latest)) latest = day;
        }
  return latest;
}

}  // namespace

QDate DemoDataDay() {
  return QDate(2026, 12, 15);
}

void DateDemoListsTo(CommandTable& table, const QDate& today) {
  const qint64 days = DemoDataDay().daysTo(today);
  if (days == 0) return;
  for (const QString& command : DatedCommands()) MoveCommand(table, command, days);
}

void DateRepliesUpTo(CommandTable& table, const QString& command, const QDate& today,
                     const QStringList& along) {
  const QDate latest = LatestDay(table, command);
  if (!latest.isValid()) return;
  const qint64 days = latest.daysTo(today);
  if (days == 0) return;
  MoveCommand(table, command, days);
  for (const QString& other : along) MoveCommand(table, other, days);
}

void DateSocialListsTo(CommandTable& table, const QDate& today) {
  // The feed is the model's; its notifications still end on its last day.
  DateRepliesUpTo(table, QStringLiteral("GET_SOCIAL_NOTIFICATIONS"), today, SocialCommands());
}

void DateDemoTo(CommandTable& table, const QDateTime& now) {
  // The client checks the current month for new activities: the demo feed ends today.
  DateSocialListsTo(table, now.date());
  // The lists' default periods end today: their recent rows stay recent.
  DateDemoListsTo(table, now.date());
}

}  // namespace zr::sim
