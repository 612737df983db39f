// Reply shaping shared by every model command.
#include "tools/platform-sim/model/ReplyShape.h"

#include <QHash>
#include <QRegularExpression>

namespace zr::sim {

QString ListColumn(const ModelRows& rows, int column) {
  QString slot;
  for (const ModelRow& row : rows) slot += PlatformText(row.value(column)) + u'`';
  return slot;
}

QStringList ListColumns(const ModelRows& rows, int first, int last) {
  QStringList out;
  for (int column = first; column <= last; ++column) out << ListColumn(rows, column);
  return out;
}

QStringList ListColumns(const ModelRows& rows, qsizetype columns) {
  if (!rows.isEmpty()) columns = rows.first().size();
  return ListColumns(rows, 0, static_cast<int>(columns) - 1);
}

QString PlatformDate(const QDate& day) {
  return day.isValid() ? QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year())
                       : QString();
}

QString PlatformTime(const QTime& time) {
  return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString PlatformDateTime(const QDateTime& at) {
  return PlatformDate(at.date()) + u' ' + PlatformTime(at.time());
}

QString PlatformText(const QVariant& value) {
  if (value.isNull()) return {};
  const QString text = value.toString();
  static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  static const QRegularExpression dayTime(
      QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
  if (day.match(text).hasMatch()) return PlatformDate(QDate::fromString(text, Qt::ISODate));
  // Read as a day and a wall time: a local time that the machine's zone
  // skips (a summer-time change) is still shown as stored.
  if (dayTime.match(text).hasMatch())
    return PlatformDate(QDate::fromString(text.left(10), Qt::ISODate)) + u' ' + text.mid(11);
  return text;
}

QString IsoDate(const QString& platformDay) {
  const QStringList parts = platformDay.trimmed().split(u'/');
  if (parts.size() != 3) return {};
  const QDate day(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
  return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

ModelRows PageOf(const ModelRows& rows, int page, int size) {
  if (size <= 0) return rows;
  const qsizetype from = static_cast<qsizetype>(std::max(page, 1) - 1) * size;
  return rows.mid(from, size);
}

int PageCount(qint64 count, int size) {
  if (size <= 0 || count <= 0) return 1;
  return static_cast<int>((count + size - 1) / size);
}

QStringList Refused(const QString& message) {
  return {QStringLiteral("NO"), message};
}

namespace {

// The commands whose window shows a refusal from another slot than 1, and that
// slot. Every other refusal is read from slot 1, where Refused puts it.
const QHash<QString, int>& RefusalShownAt() {
  static const QHash<QString, int> shown{
      {QStringLiteral("SAVE_PHOTO_ZR"), 0},                     // the uploader's alert
      {QStringLiteral("SAVE_APPLET_FILES_ZR"), 0},              // the files uploader's alert
      {QStringLiteral("USER_CHANGE_PASSWORD"), 0},              // both tabs of the change
      {QStringLiteral("ACCOUNT_ADD_FINANCIALS_OPERATORS"), 0},  // the operators window's "Add"
  };
  return shown;
}

}  // namespace

int RefusalSlot(const QString& command) {
  return RefusalShownAt().value(command, 1);
}

QStringList ShownRefusal(const QString& command, QStringList reply) {
  const int slot = RefusalSlot(command);
  if (slot == 1 || reply.value(0) != u"NO") return reply;
  while (reply.size() <= slot) reply << QString();
  reply[slot] = reply.value(1);
  return reply;
}

bool IsRefusal(const QString& command, const QStringList& reply) {
  if (reply.value(0).startsWith(u"NO")) return true;
  return RefusalSlot(command) == 0 && !reply.isEmpty() && reply.value(0) != u"OK";
}

}  // namespace zr::sim
