// Keeping the rows of a list reply that match the request's text and dates.
#include "tools/platform-sim/RowFilter.h"

#include <QJsonArray>
#include <QRegularExpression>

#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

// Drops the rows of a list reply that fail the request's text, date or equality conditions.
// ParseRowFilter reads the conditions from JSON, FilterRows tests each row against all of them,
// then rewrites the row columns and the count together so that they still agree. A condition whose
// request slot is empty does not restrict anything. FillRowTokens is a separate step that writes
// row and page totals into placeholders.
constexpr QChar kFilterCellEnd = u'`';

// Pads a short column with empty cells up to n, so callers can index it by row without a check:
// "a`b`" with n = 3 gives a, b and an empty cell.
QStringList FilterCells(const QString& slot, qsizetype n) {
  QStringList cells = slot.split(kFilterCellEnd);
  if (!cells.isEmpty()) cells.removeLast();
  while (cells.size() < n) cells.append(QString());
  return cells;
}

// Reads day before month, with or without text around it: "05/03/2024 14:30" is 5 March. Only the
// first match counts, and an impossible one such as 31/02/2024 gives none.
std::optional<QDate> FirstDayIn(const QString& cell) {
  static const QRegularExpression kDay(QStringLiteral("\\b(\\d{1,2})/(\\d{1,2})/(\\d{4})\\b"));
  const auto match = kDay.match(cell);
  if (!match.hasMatch()) return std::nullopt;
  const QDate day(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
  if (!day.isValid()) return std::nullopt;
  return day;
}

// Each word of the text in one of the row's columns, in any case.
bool HasWords(const std::vector<QStringList>& cells, qsizetype row, const QString& text) {
  // The words may match in different columns: "ana 12" keeps a row with "Ana" in one and "12" in
  // another.
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    bool found = false;
    for (const QStringList& column : cells)
      found = found || column[row].contains(word, Qt::CaseInsensitive);
    if (!found) return false;
  }
  return true;
}

// `last`: the row's last day when it spans several; empty for a one-day row.
bool InRange(const DayRange& range, const QString& cell, const QString& last,
             const QStringList& slotList) {
  const auto from = range.from >= 0 ? RequestDay(slotList.value(range.from)) : std::nullopt;
  const auto to = range.to >= 0 ? RequestDay(slotList.value(range.to)) : std::nullopt;
  // A bound that is empty or unreadable counts as not given; with neither bound, rows without a
  // date pass too.
  if (!from && !to) return true;
  const auto day = FirstDayIn(cell);
  const auto end = range.until >= 0 ? FirstDayIn(last) : day;
  // Tests for overlap, both ends included: a row from 3 to 8 March matches a request for 5 to 6
  // March, as 8 >= 5 and 3 <= 6. Once a bound is given, a row without a readable day is dropped.
  return day && end && (!from || *end >= *from) && (!to || *day <= *to);
}

// An absent key is accepted and leaves the field untouched, so callers check for themselves the
// ones they require.
bool ReadFilterSlot(const QJsonObject& object, const char* key, int& into, QString* error) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return true;
  if (!value.isDouble() || value.toInt(-1) < 0)
    return Fail(error, QStringLiteral("\"filter.%1\" is not a slot").arg(QLatin1String(key)));
  into = value.toInt();
  return true;
}

bool ReadRanges(const QJsonArray& array, RowFilter& filter, QString* error) {
  for (const QJsonValue& value : array) {
    DayRange range;
    const QJsonObject object = value.toObject();
    if (!ReadFilterSlot(object, "from", range.from, error) ||
        !ReadFilterSlot(object, "to", range.to, error) ||
        !ReadFilterSlot(object, "column", range.column, error) ||
        !ReadFilterSlot(object, "until", range.until, error))
      return false;
    // An entry that is not an object reads as an empty one and is refused here as well.
    if (range.column < 0) return Fail(error, QStringLiteral("a \"filter.dates\" has no column"));
    filter.dates.push_back(range);
  }
  return true;
}

bool ReadSame(const QJsonArray& array, RowFilter& filter, QString* error) {
  for (const QJsonValue& value : array) {
    SameCell same;
    const QJsonObject object = value.toObject();
    if (!ReadFilterSlot(object, "slot", same.slot, error) ||
        !ReadFilterSlot(object, "column", same.column, error) ||
        !ReadFilterSlot(object, "when", same.when, error))
      return false;
    if (same.slot < 0 || same.column < 0)
      return Fail(error, QStringLiteral("a \"filter.same\" needs a slot and a column"));
    filter.same.push_back(same);
  }
  return true;
}

}  // namespace

// Lists request slots only; the column and until members number reply slots and are left out.
QVector<int> RowFilter::Keys() const {
  QVector<int> keys;
  if (text >= 0) keys << text;
  for (const SameCell& cell : same) {
    keys << cell.slot;
    if (cell.when >= 0) keys << cell.when;
  }
  for (const DayRange& range : dates)
    for (int slot : {range.from, range.to})
      if (slot >= 0) keys << slot;
  return keys;
}

std::optional<RowFilter> ParseRowFilter(const QJsonObject& object, QString* error) {
  RowFilter filter;
  if (!ReadFilterSlot(object, "text", filter.text, error) ||
      !ReadRanges(object.value(u"dates").toArray(), filter, error) ||
      !ReadSame(object.value(u"same").toArray(), filter, error))
    return std::nullopt;
  for (const QJsonValue& column : object.value(u"columns").toArray()) {
    if (column.toInt(-1) < 0) {
      Fail(error, QStringLiteral("\"filter.columns\" holds a non-slot"));
      return std::nullopt;
    }
    filter.columns << column.toInt();
  }
  // With no columns to search, HasWords would find no word and a non-empty text would drop every
  // row, so the pair is required together.
  if (filter.text >= 0 && filter.columns.isEmpty()) {
    Fail(error, QStringLiteral("\"filter.text\" needs \"filter.columns\""));
    return std::nullopt;
  }
  return filter;
}

// Takes a day either as text with slashes or as a number that gives each year 366 places. For 5
// March 2024, day 65 of its year, the number is 2023 * 366 + 65 = 740483; reversed, 740482 / 366
// gives 2023 with 64 left over, so year 2024 and day 65.
std::optional<QDate> RequestDay(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.contains(u'/')) return FirstDayIn(trimmed);
  bool ok = false;
  const qint64 id = trimmed.toLongLong(&ok);
  // The upper limit is the last place of year 10000 and keeps the narrowing to int below in range.
  if (!ok || id <= 0 || id > 10000 * 366) return std::nullopt;
  const int year = int((id - 1) / 366) + 1;
  const int dayOfYear = int((id - 1) % 366) + 1;
  const QDate day = QDate(year, 1, 1).addDays(dayOfYear - 1);
  if (day.year() != year) return std::nullopt;  // day 366 of a common year
  return day;
}

QStringList FilterRows(const RowFilter& filter, const ReplyRows& rows, const QStringList& reply,
                       const QStringList& slotList) {
  // A missing, unreadable or negative count becomes 0, and the reply then goes back unchanged.
  const qsizetype n = std::max<qsizetype>(0, reply.value(rows.count).toLongLong());
  const QString text = filter.text >= 0 ? slotList.value(filter.text).trimmed() : QString();
  std::vector<QStringList> searched;
  for (int column : filter.columns) searched.push_back(FilterCells(reply.value(column), n));
  QVector<qsizetype> kept;
  for (qsizetype row = 0; row < n; ++row) {
    bool keep = text.isEmpty() || HasWords(searched, row, text);
    for (const DayRange& range : filter.dates) {
      const QString last =
          range.until >= 0 ? FilterCells(reply.value(range.until), n)[row] : QString();
      keep = keep && InRange(range, FilterCells(reply.value(range.column), n)[row], last, slotList);
    }
    for (const SameCell& same : filter.same) {
      const QString asked = slotList.value(same.slot).trimmed();
      // A condition with a "when" slot applies only while that slot holds "1"; without one it
      // always applies.
      const bool bound = same.when < 0 || slotList.value(same.when) == u"1";
      // The cell must equal the trimmed request text exactly, case included.
      keep = keep &&
             (!bound || asked.isEmpty() || FilterCells(reply.value(same.column), n)[row] == asked);
    }
    if (keep) kept << row;
  }
  if (kept.size() == n) return reply;
  QStringList answer = reply;
  for (int slot = rows.first; slot <= rows.last && slot < answer.size(); ++slot) {
    // Slots without exactly n marks are no row columns and stay whole; rebuilding one from padded
    // cells would alter its content.
    if (slot == rows.count || answer[slot].count(kFilterCellEnd) != n) continue;
    const QStringList cells = FilterCells(answer[slot], n);
    QString column;
    for (qsizetype row : kept) column += cells[row] + kFilterCellEnd;
    answer[slot] = column;
  }
  if (rows.count < answer.size()) answer[rows.count] = QString::number(kept.size());
  return answer;
}

void FillRowTokens(QStringList& reply, qsizetype found, int size) {
  // Rounds up, so 12 rows of size 5 give 3 pages. Without a page size, all rows make one page, and
  // no rows make none.
  const qsizetype pages = size > 0 ? (found + size - 1) / size : (found > 0 ? 1 : 0);
  for (QString& slot : reply) {
    slot.replace(QStringLiteral("{rows}"), QString::number(found));
    slot.replace(QStringLiteral("{pages}"), QString::number(pages));
  }
}

}  // namespace zr::sim
