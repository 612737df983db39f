// Choosing the rows of a list reply for what the request asks.
#include "tools/platform-sim/ReplyRows.h"

#include <QJsonArray>
#include <algorithm>
#include <numeric>

#include "tools/platform-sim/SimFail.h"

namespace zr::sim {
namespace {

// Cuts a list reply down to the rows one request asks for. ChooseRows splits the id column, lets
// Order arrange and drop row indexes, lets Window cut out one page, and then rebuilds the row
// columns from the indexes left. Working on indexes keeps the columns in step with each other.
// ParseReplyRows reads the slot numbers that steer this; a negative one means that the feature is
// off.
constexpr QChar kColumn = u'`';

// An absent key leaves the default in place. Fractions and negative numbers are refused, so a slot
// can't be switched off by writing -1.
bool ReadIndex(const QJsonObject& object, const char* key, int& into, QString* error) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined()) return true;
  if (!value.isDouble() || value.toInt(-1) < 0)
    return Fail(error, QStringLiteral("\"rows.%1\" is not a slot").arg(QLatin1String(key)));
  into = value.toInt();
  return true;
}

// A column's values, or none when the slot is not a column of `n` rows.
std::optional<QStringList> ColumnOf(const QString& slot, qsizetype n) {
  // The mark closes each value, so a column of n rows holds exactly n marks: "a`b`" fits n = 2.
  // Other slots give none, which lets callers pass over plain values among the columns.
  if (n == 0 || !slot.endsWith(kColumn) || slot.count(kColumn) != n) return std::nullopt;
  QStringList values = slot.split(kColumn);
  // The split leaves an empty piece after the closing mark.
  values.removeLast();
  return values;
}

// Row indexes in answer order: the start row first, seen rows and the
// asker's own left out.
std::vector<qsizetype> Order(const ReplyRows& rows, qsizetype n, const QStringList& ids,
                             const QStringList& slotList) {
  std::vector<qsizetype> order(std::max<qsizetype>(n, 0));
  std::iota(order.begin(), order.end(), 0);
  if (rows.start >= 0 && !ids.isEmpty()) {
    const qsizetype at = ids.indexOf(slotList.value(rows.start));
    // An id that is unknown (-1) or already first (0) changes nothing. For rows a, b, c, d and
    // start c the order becomes c, d, a, b.
    if (at > 0) std::rotate(order.begin(), order.begin() + at, order.end());
  }
  // Runs after the rotation, so start and skip may share a slot: with b in it, rows a, b, c, d
  // turn to b, c, d, a and then lose b, giving c, d, a.
  if (rows.skip >= 0 && !ids.isEmpty()) {
    const QStringList seen = slotList.value(rows.skip).split(u',', Qt::SkipEmptyParts);
    std::erase_if(order, [&](qsizetype row) { return seen.contains(ids[row]); });
  }
  if (rows.asker >= 0 && !ids.isEmpty())
    std::erase_if(order, [&](qsizetype row) { return ids[row] == slotList.value(rows.asker); });
  return order;
}

// The window of `order` that the offset or page asks for.
std::vector<qsizetype> Window(const ReplyRows& rows, const std::vector<qsizetype>& order,
                              const QStringList& slotList) {
  const int size = rows.SizeFor(slotList);
  if (size <= 0) return order;
  qsizetype from = 0;
  if (rows.offset >= 0) from = slotList.value(rows.offset).toLongLong();
  // A page slot overrides the offset. Pages count from 1, and an empty or unreadable value is
  // taken as page 1; page 3 of size 5 begins at index 10.
  if (rows.page >= 0) from = (std::max(1LL, slotList.value(rows.page).toLongLong()) - 1) * size;
  // Keeps the iterators below inside the list: an offset past the end gives an empty window, a
  // negative one starts at the first row.
  from = std::clamp<qsizetype>(from, 0, qsizetype(order.size()));
  const qsizetype to = std::min<qsizetype>(from + size, qsizetype(order.size()));
  return {order.begin() + from, order.begin() + to};
}

}  // namespace

// Leaves out count, id, pages and the columns, which number reply slots, and size, which is no
// slot at all.
QVector<int> ReplyRows::Keys() const {
  QVector<int> keys;
  for (int slot : {start, skip, asker, offset, page, lines})
    if (slot >= 0) keys << slot;
  return keys;
}

// An empty, unreadable or non-positive request value falls back to the configured size.
int ReplyRows::SizeFor(const QStringList& slotList) const {
  const int asked = lines >= 0 ? slotList.value(lines).toInt() : 0;
  return asked > 0 ? asked : size;
}

std::optional<ReplyRows> ParseReplyRows(const QJsonObject& object, QString* error) {
  ReplyRows rows;
  const QJsonArray columns = object.value(u"columns").toArray();
  if (columns.size() != 2 || columns[0].toInt(-1) < 0 ||
      columns[1].toInt(-1) < columns[0].toInt()) {
    Fail(error, QStringLiteral("\"rows.columns\" is not [first, last]"));
    return std::nullopt;
  }
  rows.first = columns[0].toInt();
  rows.last = columns[1].toInt();
  for (const auto& [key, into] : {std::pair{"count", &rows.count},
                                  {"id", &rows.id},
                                  {"start", &rows.start},
                                  {"skip", &rows.skip},
                                  {"asker", &rows.asker},
                                  {"offset", &rows.offset},
                                  {"page", &rows.page},
                                  {"size", &rows.size},
                                  {"lines", &rows.lines},
                                  {"pages", &rows.pages}})
    if (!ReadIndex(object, key, *into, error)) return std::nullopt;
  return rows;
}

QStringList ChooseRows(const ReplyRows& rows, const QStringList& reply,
                       const QStringList& slotList) {
  const qsizetype n = reply.value(rows.count).toLongLong();
  // Without a usable id column the list is empty, and Order then skips start, skip and asker.
  const QStringList ids = ColumnOf(reply.value(rows.id), n).value_or(QStringList());
  const std::vector<qsizetype> order = Order(rows, n, ids, slotList);
  const std::vector<qsizetype> chosen = Window(rows, order, slotList);
  QStringList answer = reply;
  for (int slot = rows.first; slot <= rows.last && slot < answer.size(); ++slot) {
    const auto values = ColumnOf(answer[slot], n);
    if (!values) continue;
    QString column;
    for (qsizetype row : chosen) column += values->at(row) + kColumn;
    answer[slot] = column;
  }
  // This is the number of rows in this answer, not in the whole list; n has been read already, so
  // overwriting the slot is harmless here.
  if (rows.count < answer.size()) answer[rows.count] = QString::number(chosen.size());
  const int size = rows.SizeFor(slotList);
  // Pages are counted over the rows left after skip and asker but before the window, rounded up:
  // 12 rows of size 5 make (12 + 4) / 5 = 3.
  if (rows.pages >= 0 && rows.pages < answer.size() && size > 0)
    answer[rows.pages] = QString::number((order.size() + size - 1) / size);
  return answer;
}

}  // namespace zr::sim
