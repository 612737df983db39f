// Our CSV reader: fields split at one separator character, double-quoted fields (a doubled quote
// inside stands for one) that may hold separators and line breaks, the first line as header
// names, empty lines kept as records. No escape character: every other character is text.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace zr::builtins {

struct TCsvText {
  QStringList Header;          // the field names; their count is the column count
  QList<QStringList> Records;  // in file order, each with the fields it had
};

// Lines end with CR LF, LF or CR; a line break that ends the text ends the last record.
TCsvText ReadCsv(const QString& Text, QChar Separator);

}  // namespace zr::builtins
