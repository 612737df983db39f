// The files of the CSV family: texts read by their byte-order mark else as Windows-1252, written
// in Windows-1252 and ended by CR LF; the lines built from array items.
#pragma once

#include <QString>
#include <QStringList>

#include "script/builtins/shared/CsvDownload.h"

namespace zr::builtins {

// Raises EZRException when the file cannot be read.
QString ReadCsvFileText(const QString& Path);

// Each item on one line: its own line breaks, tabs and NULs become blanks; an empty item adds
// nothing while the text is still empty.
QString CsvLines(const QStringList& Items, const QString& LineBreak);

}  // namespace zr::builtins
