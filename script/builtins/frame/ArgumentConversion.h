// Argument texts to numbers for the built-ins; a text that does not convert raises EZRException
// with one wording for every family.
#pragma once

#include <QString>

namespace zr::builtins {

// Decimal integers with an optional sign and leading blanks; out of range does not convert.
qint32 ArgToInt32(const QString& Text);
qint64 ArgToInt64(const QString& Text);
// The same without raising: false when the text does not convert.
bool TryArgToInt32(const QString& Text, qint32& Value);
bool TryArgToInt64(const QString& Text, qint64& Value);
// A floating-point number written with the regional decimal separator (no grouping).
double ArgToFloat(const QString& Text);
// The same without raising: false when the text does not convert.
bool TryArgToFloat(const QString& Text, double& Value);

}  // namespace zr::builtins
