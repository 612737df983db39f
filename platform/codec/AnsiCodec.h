// The "system ANSI code page": Windows-1252 <-> UTF-16.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::codec {

// Every byte maps to one character; the five bytes Windows-1252 leaves
// undefined map to the control characters of the same value.
QString AnsiToUnicode(const QByteArray& bytes);

// Characters without a Windows-1252 byte become '?'.
QByteArray UnicodeToAnsi(const QString& text);

}  // namespace zr::codec
