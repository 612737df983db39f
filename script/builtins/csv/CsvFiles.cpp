// Reading and writing the CSV family's files.
#include "script/builtins/csv/CsvFiles.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/BuiltinCall.h"

namespace zr::builtins {

// Turns a file's bytes into text for loading, and array items into the lines of a file to be
// written.
QString ReadCsvFileText(const QString& Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    throw interp::EZRException(QStringLiteral("Cannot open file \"") + Path +
                               QStringLiteral("\". ") + file.errorString());
  const QByteArray bytes = file.readAll();
  // The encoding is known only from a mark in the first bytes, so UTF-8 without a mark is read
  // through the ANSI codec.
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
  if (!marked) return codec::AnsiToUnicode(bytes);
  QStringDecoder decoder(*marked);  // drops the mark
  return decoder.decode(bytes);
}

QString CsvLines(const QStringList& Items, const QString& LineBreak) {
  QString text;
  for (QString item : Items) {
    // The pair goes first so that it becomes one blank; done singly, "a", CR, LF, "b" would end up
    // with two.
    item.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t'), QChar(0)}) item.replace(c, u' ');
    // Items "", "x", "" give "x" and a line break: the leading empty item vanishes, the last one
    // still gets its line.
    if (text.isEmpty())
      text = item;
    else
      text += LineBreak + item;
  }
  return text;
}

}  // namespace zr::builtins
