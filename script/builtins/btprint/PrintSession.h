// Print sessions: named arrays of the interpreter whose first list holds the print items
// ("Kind:content"); every add keeps the array's three lists the same length.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// The separator of a barcode item's fields on the run's platform.
QString BarcodeSeparator(const TBuiltinCall& Call);

// The session's index, made when there is none.
int PrintSession(TBuiltinCall& Call, const QString& Name);
// Appends the item; the session's item count afterwards.
qsizetype AddPrintItem(TBuiltinCall& Call, int Session, const QString& Item);

// The text cut into lines of Width characters, the last padded with blanks; each CR LF counts
// as one blank. An empty text gives one blank line. Width must be 1 or more unless Text is empty.
QStringList TextLines(QString Text, int Width);

}  // namespace zr::builtins
