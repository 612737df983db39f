// Integer texts as the run-time library reads them for the maths, date and SMS families:
// decimal, or hexadecimal after "$", "x" or "0x".
#pragma once

#include <QString>

namespace zr::builtins {

// Leading blanks and a sign allowed; a hexadecimal text is read as a 32-bit pattern. Raises
// EZRException with the integer conversion's wording when the text does not convert.
qint32 StrToInt32(const QString& Text);
// The same without raising: false when the text does not convert.
bool TryStrToInt32(const QString& Text, qint32& Value);
// The same for 64 bits; a hexadecimal text is read as a 64-bit pattern.
bool TryStrToInt64(const QString& Text, qint64& Value);
qint64 StrToInt64(const QString& Text);

}  // namespace zr::builtins
