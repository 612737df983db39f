// Splitting texts into lists and joining lists into texts, by the interpreter's rules.
#pragma once

#include <QString>
#include <QStringList>

#include "core/wire/FieldLists.h"

namespace zr::interp {

// Identifier lists split as the request road splits them.
using core::GetIDListDyn;

// Entries wrapped in QuotedChar (when given) and joined by CustomDelimiter
// ("," when empty); a delimiter goes only after non-empty text, so leading
// unquoted empty entries add nothing.
QString ZRGetDelimitedText(const QStringList& List, const QString& CustomDelimiter,
                           const QString& QuotedChar);

// A list as comma-delimited text: an empty entry or one holding a blank, a control
// character, the delimiter or the quote is quoted, inner quotes doubled.
QString DelimitedText(const QStringList& list, QChar delimiter = u',', QChar quote = u'"');

// First index whose entry equals text without regard to case, or -1.
int IndexOfText(const QStringList& list, const QString& text);

}  // namespace zr::interp
