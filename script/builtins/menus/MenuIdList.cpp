// Identifier lists read piece by piece; nothing here touches the database.
#include "script/builtins/menus/MenuIdList.h"

#include <QSet>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Turns comma lists of identifiers into numbers or filtered texts. IdListNumbers passes each piece
// to WholeNumber, which checks for plain digits before converting, and FoundEntries keeps the
// script's own spelling of the entries that were found.
std::optional<qint64> WholeNumber(QStringView Text) {
  const QStringView t = Text.trimmed();
  const qsizetype start = t.startsWith(u'-') ? 1 : 0;
  if (t.size() == start) return std::nullopt;
  for (qsizetype i = start; i < t.size(); ++i)
    if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
  bool ok = false;
  const qint64 value = t.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

QList<qint64> IdListNumbers(const QString& List) {
  QList<qint64> numbers;
  QSet<qint64> seen;
  // Pieces that are not numbers are skipped without an error: " 7,x,7,-3" gives 7 and -3. The set
  // spots repeats, the list keeps the order.
  for (QStringView piece : QStringView(List).split(u','))
    if (const std::optional<qint64> n = WholeNumber(piece); n && !seen.contains(*n)) {
      seen.insert(*n);
      numbers.append(*n);
    }
  return numbers;
}

QStringList FoundEntries(const QString& List, const QStringList& Found) {
  QStringList requested;
  interp::GetIDListDyn(List, requested, u",", true, true, false);
  // Filtering the requested list, not Found, is what preserves order and repeats.
  requested.removeIf(
      [&Found](const QString& entry) { return interp::IndexOfText(Found, entry) < 0; });
  return requested;
}

}  // namespace zr::builtins
