// Quoting and unquoting of item identifier lists. Reading back must undo the
// quotes, or every save would add a pair and a "," inside one would split it.
#include "apps/record/ItemIdentifiers.h"

namespace zr::apps {
namespace {

bool NeedsQuotes(const QString& entry) {
  for (const QChar c : entry)
    if (c.unicode() <= u' ' || c == u',' || c == u'"') return true;
  return false;
}

QString Quoted(const QString& entry) {
  QString inner = entry;
  inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + inner + u'"';
}

// One quoted entry from `pos` (on its opening quote); leaves pos after it.
QString ReadQuoted(const QString& text, qsizetype& pos) {
  QString entry;
  ++pos;
  while (pos < text.size()) {
    const QChar c = text[pos++];
    if (c != u'"') {
      entry += c;
    } else if (pos < text.size() && text[pos] == u'"') {
      entry += u'"';
      ++pos;
    } else {
      break;
    }
  }
  return entry;
}

}  // namespace

QString EncodeItemIdentifiers(const QStringList& identifiers) {
  if (identifiers.size() == 1 && identifiers[0].isEmpty()) return QStringLiteral("\"\"");
  QStringList entries;
  entries.reserve(identifiers.size());
  for (const QString& entry : identifiers) entries << (NeedsQuotes(entry) ? Quoted(entry) : entry);
  return entries.join(u',');
}

QStringList DecodeItemIdentifiers(const QString& text) {
  QStringList entries;
  if (text.isEmpty()) return entries;
  qsizetype pos = 0;
  while (true) {
    QString entry;
    if (pos < text.size() && text[pos] == u'"') entry = ReadQuoted(text, pos);
    // Text after a closing quote, or an unquoted entry, runs to the next ",".
    const qsizetype comma = text.indexOf(u',', pos);
    const qsizetype end = comma < 0 ? text.size() : comma;
    entry += QStringView(text).mid(pos, end - pos);
    entries << entry;
    if (comma < 0) break;
    pos = comma + 1;
  }
  return entries;
}

}  // namespace zr::apps
