// The item identifiers encoding (save slots 18 and 44) and its inverse for
// the reply (slots 18 and 49): an entry holding a blank, a control character,
// "," or a double quote travels quoted, inner quotes doubled.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::apps {

// A list of one empty entry is two double quotes; an empty list empty text.
QString EncodeItemIdentifiers(const QStringList& identifiers);
// Undoes the encoding: an empty text gives no entries.
QStringList DecodeItemIdentifiers(const QString& text);

}  // namespace zr::apps
