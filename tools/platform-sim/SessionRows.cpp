// Editing column replies row by row.
#include "tools/platform-sim/SessionRows.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zr::sim {
namespace {

constexpr QChar kCellEnd = u'`';

// Each cell ends with the separator, so "a`b`" splits into "a", "b" and an empty rest, which is
// dropped. An empty slot gives no cells.
QStringList Cells(const QString& slot) {
  QStringList cells = slot.split(kCellEnd);
  cells.removeLast();  // after the last "`", or the empty slot itself
  return cells;
}

QString Joined(const QStringList& cells) {
  QString slot;
  for (const QString& cell : cells) slot += cell + kCellEnd;
  return slot;
}

void Grow(QStringList& reply, const ColumnLayout& layout) {
  // The reply must reach the highest slot written, since slots are then assigned by index.
  int need = layout.count + 1;
  for (int column : layout.columns) need = std::max(need, column + 1);
  while (reply.size() < need) reply.append(QString());
}

std::vector<Row> AllRows(const QStringList& reply, const ColumnLayout& layout) {
  std::vector<Row> rows;
  const int count = RowCount(reply, layout);
  for (int row = 0; row < count; ++row) rows.push_back(RowAt(reply, layout, row));
  return rows;
}

void WriteRows(QStringList& reply, const ColumnLayout& layout, const std::vector<Row>& rows) {
  Grow(reply, layout);
  for (int column : layout.columns) {
    QStringList cells;
    bool blank = true;
    for (const Row& row : rows) {
      cells.append(row.value(column));
      blank = blank && cells.back().isEmpty();
    }
    // A column the reply leaves out stays out while nothing fills it.
    if (blank && reply[column].isEmpty()) continue;
    reply[column] = Joined(cells);
  }
  reply[layout.count] = QString::number(rows.size());
}

}  // namespace

int RowCount(const QStringList& reply, const ColumnLayout& layout) {
  // A missing, unreadable or negative count is read as no rows.
  return std::max(0, reply.value(layout.count).toInt());
}

Row RowAt(const QStringList& reply, const ColumnLayout& layout, int row) {
  Row cells;
  // A column with fewer cells than rows gives an empty cell, so each row has an entry for every
  // column of the layout.
  for (int column : layout.columns) cells.insert(column, Cells(reply.value(column)).value(row));
  return cells;
}

QStringList EmptyPage(const ColumnLayout& layout) {
  QStringList reply(std::max(layout.width, layout.count + 1));
  reply[layout.count] = QStringLiteral("0");
  return reply;
}

void PrependRows(QStringList& reply, const ColumnLayout& layout, const std::vector<Row>& rows) {
  // The new rows keep their order and stand before the reply's own; the count is rewritten with
  // them.
  std::vector<Row> all = rows;
  for (Row& row : AllRows(reply, layout)) all.push_back(std::move(row));
  WriteRows(reply, layout, all);
}

int RemoveRows(QStringList& reply, const ColumnLayout& layout,
               const std::function<bool(const Row&)>& drop) {
  std::vector<Row> kept;
  int dropped = 0;
  for (Row& row : AllRows(reply, layout)) {
    if (drop(row))
      ++dropped;
    else
      kept.push_back(std::move(row));
  }
  // A reply from which nothing is dropped stays exactly as it came.
  if (dropped > 0) WriteRows(reply, layout, kept);
  return dropped;
}

void EditRows(QStringList& reply, const ColumnLayout& layout,
              const std::function<void(Row&)>& edit) {
  std::vector<Row> rows = AllRows(reply, layout);
  if (rows.empty()) return;
  for (Row& row : rows) edit(row);
  WriteRows(reply, layout, rows);
}

std::optional<double> ReadAmount(const QString& text) {
  // Takes plain digits with an optional point, such as "12" or "12.50"; "-1", ".5", "1,5" and
  // "1e3" give no amount.
  static const QRegularExpression kPlain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
  if (!kPlain.match(text.trimmed()).hasMatch()) return std::nullopt;
  return text.trimmed().toDouble();
}

QString AmountText(double value) {
  // Two decimals are written first so that only zeros after the point are cut: 12.50 becomes
  // "12.5", 12.00 becomes "12" and 100.00 stays "100".
  return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString NowText() {
  return QDateTime::currentDateTime().toString(QStringLiteral("d/M/yyyy H:mm:ss"));
}

QString TodayText() {
  return QDate::currentDate().toString(QStringLiteral("d/M/yyyy"));
}

bool Names(const QString& slot) {
  return !slot.isEmpty() && slot != u"0" && slot != u"-1";
}

QString FirstNamed(const QStringList& slotList, std::initializer_list<int> named) {
  for (int slot : named)
    if (Names(slotList.value(slot))) return slotList.value(slot);
  // When no slot names anything, the first one listed is returned as it is, which may be "0" or
  // "-1" and not empty.
  return named.size() ? slotList.value(*named.begin()) : QString();
}

QString SharedItemKey(const QString& item, const QString& picture) {
  return Names(picture) ? QStringLiteral("picture:") + picture : QStringLiteral("item:") + item;
}

QString SocialItemKey(const QString& comment, const QString& kind, const QString& picture,
                      const QString& item) {
  // A comment takes precedence over the item it belongs to. The picture counts only for kinds "1"
  // to "3"; for other kinds it is ignored even when the slot is filled.
  if (Names(comment)) return QStringLiteral("reply:") + comment;
  const bool ofPicture = kind == u"1" || kind == u"2" || kind == u"3";
  return SharedItemKey(item, ofPicture ? picture : QString());
}

QString SponsoredItemKey(const QStringList& sponsoring) {
  // With "2" in slot 17 and "55" in slot 16 the key is "picture:55". With "4" in slot 17, "0" in
  // slot 15 and "77" in slot 19 it is "item:77".
  return SocialItemKey(QString(), sponsoring.value(17), sponsoring.value(16),
                       FirstNamed(sponsoring, {15, 19}));
}

}  // namespace zr::sim
