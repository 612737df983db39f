// The files of the CSV family: texts read by their byte-order mark else as Windows-1252, written
// in Windows-1252 and ended by CR LF; the lines built from array items.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::builtins {

// Raises EZRException when the file cannot be read.
QString ReadCsvFileText(const QString& Path);
// Replaces the file; raises EZRException when it cannot be written.
void WriteCsvFileText(const QString& Path, const QString& Text);

// The line break of a LineBreakType text: "0" CR LF, "1" CR, "2" LF, "3" TAB, "4" NUL; any other
// text LF.
QString CsvLineBreak(const QString& LineBreakType);
// Each item on one line: its own line breaks, tabs and NULs become blanks; an empty item adds
// nothing while the text is still empty.
QString CsvLines(const QStringList& Items, const QString& LineBreak);

// A file name without a folder: no separator, no "..", not empty.
bool IsPlainFileName(const QString& Name);

}  // namespace zr::builtins
