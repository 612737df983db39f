// Text splitting and joining helpers shared by the menu model, the interpreter and the query
// wrapper.
#include "script/interpreter/ListText.h"

namespace zr::interp {

// Joins lists into text under two different rules and looks entries up without regard to case.
// ZRGetDelimitedText wraps all entries or none and leaves quote characters inside them alone,
// while DelimitedText decides entry by entry and doubles inner quotes. The functions share no
// state.
QString ZRGetDelimitedText(const QStringList& List, const QString& CustomDelimiter,
                           const QString& QuotedChar) {
  const QString delimiter = CustomDelimiter.isEmpty() ? QStringLiteral(",") : CustomDelimiter;
  QString text;
  for (const QString& entry : List) {
    // The test is on the text so far, not the index: unquoted entries "", "a", "" give "a,".
    if (!text.isEmpty()) text += delimiter;
    text += QuotedChar.isEmpty() ? entry : QuotedChar + entry + QuotedChar;
  }
  return text;
}

namespace {

bool NeedsQuotes(const QString& entry, QChar delimiter, QChar quote) {
  // Quoting an empty entry keeps a list holding one empty text distinct from an empty list.
  if (entry.isEmpty()) return true;
  for (QChar c : entry)
    if (c.unicode() <= u' ' || c == delimiter || c == quote) return true;
  return false;
}

}  // namespace

QString DelimitedText(const QStringList& list, QChar delimiter, QChar quote) {
  QString text;
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (i > 0) text += delimiter;
    const QString& entry = list.at(i);
    if (!NeedsQuotes(entry, delimiter, quote)) {
      text += entry;
      continue;
    }
    QString inner = entry;
    // Doubling comes before wrapping, so the outer quotes stay single: a"b becomes "a""b".
    inner.replace(quote, QString(2, quote));
    text += quote + inner + quote;
  }
  return text;
}

int IndexOfText(const QStringList& list, const QString& text) {
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list.at(i).compare(text, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

}  // namespace zr::interp
