// Moving the demo's dated rows along with the calendar.
#include "tools/platform-sim/DemoDates.h"

#include <QRegularExpression>

namespace zr::sim {
namespace {

// The lists filtered by date and the details that repeat their days.
const QStringList& DatedCommands() {
  static const QStringList commands{"ACCOUNT_RECHARGES",
                                    "ACCOUNT_TRANSFERS_LIST",
                                    "ACCOUNT_PURCHASES_LIST",
                                    "ACCOUNT_WITHDRAW",
                                    "ACCOUNT_BILLS_LIST",
                                    "ACCOUNT_BILLS_PAYMENTS_LIST",
                                    "ACCOUNT_BILLS_SETTLED_LIST",
                                    "ACCOUNT_BILLS_REFERENCE",
                                    "ACCOUNT_BILL_INFOS",
                                    "ACCOUNT_SALES_LIST",
                                    "GET_ACCOUNT_SALES_ALERTS_COUNT"};
  return commands;
}

// A number as wide as it was written: "03" stays two digits.
QString Like(const QString& written, int value) {
  return QString::number(value).rightJustified(written.startsWith(u'0') ? written.size() : 0, u'0');
}

QString Moved(const QString& text, qint64 days) {
  static const QRegularExpression kDay(QStringLiteral("\\b(\\d{1,2})/(\\d{1,2})/(\\d{4})\\b"));
  QString moved;
  qsizetype from = 0;
  for (const auto& match : kDay.globalMatch(text)) {
    const QDate day(match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(1).toInt());
    if (!day.isValid()) continue;
    const QDate to = day.addDays(days);
    moved += text.mid(from, match.capturedStart() - from);
    moved += Like(match.captured(1), to.day()) + u'/' + Like(match.captured(2), to.month()) + u'/' +
             QString::number(to.year());
    from = match.capturedEnd();
  }
  return from == 0 ? text : moved + text.mid(from);
}

void MoveReply(QStringList& reply, qint64 days) {
  for (QString& slot : reply) slot = Moved(slot, days);
}

}  // namespace

QDate DemoDataDay() {
  return QDate(2026, 12, 15);
}

void DateDemoListsTo(CommandTable& table, const QDate& today) {
  const qint64 days = DemoDataDay().daysTo(today);
  if (days == 0) return;
  for (const QString& command : DatedCommands()) {
    const auto it = table.find(command);
    if (it == table.end()) continue;
    for (CommandRule& rule : *it) {
      MoveReply(rule.reply, days);
      for (QStringList& keyed : rule.keyed) MoveReply(keyed, days);
    }
  }
}

}  // namespace zr::sim
