// The runtime's JSON helpers: a script value as a JSON value text, and one member of a flat
// object. Pure functions over the JSON layer; the protocol object and the built-ins share them.
#pragma once

#include <QString>

namespace zr::runtime {

// What a "/" and a backslash become while the member reader masks them (filter type 0).
inline const QString kJsonSlashMarker = QStringLiteral("*#ZR*SLASHCHAR#*");
inline const QString kJsonBackslashMarker = QStringLiteral("*#ZR*ANTISLASHCHAR#*");

// A 64-bit integer text: blanks before, a sign, decimal digits, or hexadecimal digits after
// "$", "x" or "0x".
bool ReadsAsInt64(const QString& Text);

// A number text becomes a JSON string; a text that already looks like JSON (an object, an array,
// a quoted text) is given back; any other text is quoted with its backslashes written "\/" and
// its double quotes escaped.
QString JSonFormating(const QString& aText);

// The member AName of the JSON object JSONString into AValue (set to DefaultAValue first when
// that is not empty). True when found, or when missing with a default; false otherwise.
bool GetSimpleJSonValue(const QString& JSONString, const QString& AName, QString& AValue,
                        const QString& DefaultAValue, int FilterType);

}  // namespace zr::runtime
