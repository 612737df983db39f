// Identifier texts of the menu look-ups: the whole numbers they name, to be bound, and the
// requested entries of a gallery that the database found.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace zr::builtins {

// A decimal whole number, blanks around it and a leading "-" allowed; none when the text is
// anything else or does not fit 64 bits. A numeric column would read "1' OR '1'='1" as 1, so
// such a text names no row.
std::optional<qint64> WholeNumber(QStringView Text);

// The distinct whole numbers among the ","-pieces of List, in order of first appearance.
QList<qint64> IdListNumbers(const QString& List);

// List cut at "," (no empty text, no lone "0", no trimming) keeping, in the script's order and
// with repeats, the entries equal to one of Found without regard to case.
QStringList FoundEntries(const QString& List, const QStringList& Found);

}  // namespace zr::builtins
