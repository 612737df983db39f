// Small rules on per-item entries that the menu and the vote items share.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::apps {

// The smallest whole number from 1 upwards whose text is not an identifier yet.
QString SmallestFreeIdentifier(const QStringList& identifiers);
// Every entry "0" shown as "None".
QStringList ZeroShownAsNone(QStringList entries);
// `from` replaced by `to` in every entry, so that the joined lists stay parallel.
void ReplaceInEntries(QStringList& entries, const QString& from, const QString& to);

}  // namespace zr::apps
