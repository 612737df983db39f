// Decoding by byte-order mark, line cutting and the CR LF writer.
#include "script/builtins/files/TextFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/codec/AnsiCodec.h"

namespace zr::builtins {
namespace {

// Turns file bytes into lines and back, using one table of byte-order marks for both directions.
// Reading picks the decoder by the mark, or the ANSI codec without one, and cuts the text into
// lines. The encoding it returns can be handed to WriteTextLines to keep a file's form.
struct TMark {
  QByteArray Bytes;
  TTextFileEncoding Encoding;
  QStringConverter::Encoding Converter;
};

// No mark is the beginning of another, so the order of the rows does not matter.
const TMark kMarks[] = {
    {QByteArray("\xEF\xBB\xBF", 3), TTextFileEncoding::Utf8, QStringConverter::Utf8},
    {QByteArray("\xFF\xFE", 2), TTextFileEncoding::Utf16LE, QStringConverter::Utf16LE},
    {QByteArray("\xFE\xFF", 2), TTextFileEncoding::Utf16BE, QStringConverter::Utf16BE},
};

QStringList CutLines(QStringView text) {
  // "a", CR LF, "b", LF CR, "c" gives four lines: "a", "b", an empty one and "c".
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start).toString());
    // CR LF is one line end; LF CR are two.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start).toString());
  return lines;
}

}  // namespace

TTextFileLines ReadTextLines(const QByteArray& Bytes) {
  TTextFileLines read;
  QString text;
  bool marked = false;
  for (const TMark& mark : kMarks) {
    if (!Bytes.startsWith(mark.Bytes)) continue;
    // The mark is already cut off: a second one is text, kept as written.
    QStringDecoder decode(mark.Converter, QStringConverter::Flag::Stateless |
                                              QStringConverter::Flag::ConvertInitialBom);
    text = decode(QByteArrayView(Bytes).sliced(mark.Bytes.size()));
    read.Encoding = mark.Encoding;
    marked = true;
    break;
  }
  if (!marked) text = codec::AnsiToUnicode(Bytes);
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  // A view into text, which must outlive the call; CutLines copies each line out of it.
  read.Lines = CutLines(nul < 0 ? QStringView(text) : QStringView(text).left(nul));
  return read;
}

QByteArray WriteTextLines(const QStringList& Lines, TTextFileEncoding Encoding) {
  QString text;
  for (const QString& line : Lines) text += line + QStringLiteral("\r\n");
  if (Encoding == TTextFileEncoding::Ansi) return codec::UnicodeToAnsi(text);
  for (const TMark& mark : kMarks) {
    if (mark.Encoding != Encoding) continue;
    // Without the WriteBom flag the encoder adds no mark, so the one put in front below is the
    // only one.
    QStringEncoder encode(mark.Converter, QStringConverter::Flag::Stateless);
    return mark.Bytes + QByteArray(encode(text));
  }
  return codec::UnicodeToAnsi(text);
}

}  // namespace zr::builtins
