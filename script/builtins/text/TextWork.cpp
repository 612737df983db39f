// Substrings, ASCII case, trimming, positions and replacing as the text built-ins define them.
#include "script/builtins/text/TextWork.h"

namespace zr::builtins {

// Only the start is clamped, the count is not shortened for it: Start -2 with Count 3 on "abcdef"
// gives "abc". Capping Count at the text's length keeps the narrowing to qsizetype in range, and
// mid stops at the end by itself.
QString SubstringAt(const QString& Text, qint64 Start, qint64 Count) {
  const qint64 from = qMax<qint64>(Start, 1);
  if (from > Text.size() || Count < 1) return QString();
  return Text.mid(qsizetype(from - 1), qsizetype(qMin<qint64>(Count, Text.size())));
}

QString RightPart(const QString& Text, qint64 Count) {
  if (Count < 1) return QString();
  // A Count beyond the length makes the start fall below 1, which SubstringAt lifts to 1: "abc"
  // with 5 starts at -1 and returns the whole text.
  return SubstringAt(Text, Text.size() - Count + 1, Count);
}

QString TrimControl(const QString& Text) {
  qsizetype first = 0;
  qsizetype last = Text.size();
  while (first < last && Text[first].unicode() <= 32) ++first;
  while (last > first && Text[last - 1].unicode() <= 32) --last;
  return Text.mid(first, last - first);
}

qint64 PosFrom(const QString& Needle, const QString& Haystack, qint64 Offset) {
  if (Needle.isEmpty() || Haystack.isEmpty() || Offset < 1) return 0;
  if (Haystack.size() - (Offset - 1) < Needle.size()) return 0;
  // indexOf reports no match as -1, so adding 1 turns it into the 0 that means none.
  return Haystack.indexOf(Needle, qsizetype(Offset - 1)) + 1;
}

QString ReplaceByOption(const QString& Text, const QString& Search, const QString& Replace,
                        int Option) {
  // Checked before the empty Search, so a bad option gives the empty text even where nothing would
  // be replaced.
  if (Option < 1 || Option > 4) return QString();
  const Qt::CaseSensitivity cs = Option % 2 == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (Search.isEmpty()) return Text;
  QString out = Text;
  if (Option <= 2) return out.replace(Search, Replace, cs);
  const qsizetype at = out.indexOf(Search, 0, cs);
  return at < 0 ? out : out.replace(at, Search.size(), Replace);
}

}  // namespace zr::builtins
