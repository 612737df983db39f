// Conversion of program text into the interpreter's single-byte fields.
#include "script/interpreter/ShortString.h"

#include "platform/codec/AnsiCodec.h"

namespace zr::interp {

QString ToSingleByteText(const QString& text, int maxLength) {
  const qsizetype length = std::min<qsizetype>(text.size(), maxLength);
  bool ascii = true;
  for (qsizetype i = 0; i < length && ascii; ++i) ascii = text.at(i).unicode() < 0x80;
  // The common case (names, keywords, type tags) needs no code-page round trip.
  if (ascii) return length == text.size() ? text : text.left(length);
  return codec::AnsiToUnicode(codec::UnicodeToAnsi(text.left(length)));
}

}  // namespace zr::interp
