// Reading and writing the CSV family's files.
#include "script/builtins/csv/CsvFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/codec/AnsiCodec.h"
#include "script/interpreter/Errors.h"

namespace zr::builtins {

QString ReadCsvFileText(const QString& Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    throw interp::EZRException(QStringLiteral("Cannot open file \"") + Path +
                               QStringLiteral("\". ") + file.errorString());
  const QByteArray bytes = file.readAll();
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
  if (!marked) return codec::AnsiToUnicode(bytes);
  QStringDecoder decoder(*marked);  // drops the mark
  return decoder.decode(bytes);
}

void WriteCsvFileText(const QString& Path, const QString& Text) {
  QFile::remove(Path);
  QSaveFile file(Path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(codec::UnicodeToAnsi(Text + QStringLiteral("\r\n"))) < 0 || !file.commit())
    throw interp::EZRException(QStringLiteral("Cannot create file \"") + Path +
                               QStringLiteral("\". ") + file.errorString());
}

QString CsvLineBreak(const QString& LineBreakType) {
  if (LineBreakType == u"0") return QStringLiteral("\r\n");
  if (LineBreakType == u"1") return QStringLiteral("\r");
  if (LineBreakType == u"3") return QStringLiteral("\t");
  if (LineBreakType == u"4") return QString(QChar(0));
  return QStringLiteral("\n");
}

QString CsvLines(const QStringList& Items, const QString& LineBreak) {
  QString text;
  for (QString item : Items) {
    item.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(u'\t'), QChar(0)}) item.replace(c, u' ');
    if (text.isEmpty())
      text = item;
    else
      text += LineBreak + item;
  }
  return text;
}

bool IsPlainFileName(const QString& Name) {
  return !Name.trimmed().isEmpty() && !Name.contains(u'/') && !Name.contains(u'\\') &&
         !Name.contains(QStringLiteral("..")) && !Name.contains(u':') && !Name.contains(QChar(0));
}

}  // namespace zr::builtins
