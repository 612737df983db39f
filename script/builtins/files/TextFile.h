// Text files as the array and text built-ins read and write them: decoded by their byte-order
// mark, cut into lines at CR, LF or CR LF, written with CR LF after every line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "script/services/HostServices.h"

namespace zr::builtins {

struct TTextFileLines {
  QStringList Lines;
  TTextFileEncoding Encoding = TTextFileEncoding::Ansi;
};

// The mark picks UTF-8, UTF-16 LE or BE, else Windows-1252. The text ends at its first NUL; LF
// followed by CR ends two lines; a final line end adds no empty line; no bytes, no lines.
TTextFileLines ReadTextLines(const QByteArray& Bytes);

// Every line followed by CR LF, in Encoding with its mark (none for the ANSI code page).
QByteArray WriteTextLines(const QStringList& Lines, TTextFileEncoding Encoding);

}  // namespace zr::builtins
