// Per-item entry rules.
#include "apps/common/ItemEntries.h"

#include <QSet>

#include "apps/common/ItemCatalogue.h"

namespace zr::apps {

// Supplies free item identifiers and rewrites entries by text comparison.
QString SmallestFreeIdentifier(const QStringList& identifiers) {
  const QSet<QString> used(identifiers.begin(), identifiers.end());
  // For "1", "2", "4" the result is "3"; the list is finite, so a free number is found.
  for (qint64 i = 1;; ++i) {
    const QString candidate = QString::number(i);
    if (!used.contains(candidate)) return candidate;
  }
}

QStringList ZeroShownAsNone(QStringList entries) {
  for (QString& entry : entries)
    if (entry == kNoneID) entry = kNoneEntry;
  return entries;
}

void ReplaceInEntries(QStringList& entries, const QString& from, const QString& to) {
  // Replaces every occurrence inside an entry, not only entries equal to `from`.
  for (QString& entry : entries) entry.replace(from, to);
}

}  // namespace zr::apps
