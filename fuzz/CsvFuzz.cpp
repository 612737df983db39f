// The CSV reader on any text and separator: nothing fails hard, and a text of plain fields (no
// quote, no line break inside) reads back field for field.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/csv/CsvReader.h"

using namespace zr::builtins;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QChar separator = QChar(char16_t(data[0]));
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data + 1, size - 1));
  const TCsvText csv = ReadCsv(text, separator);
  ZR_FUZZ_CHECK(text.isEmpty() == csv.Header.isEmpty());
  if (text.contains(u'"') || separator == u'\r' || separator == u'\n') return 0;
  QStringList lines;
  for (const QStringList& record : csv.Records) lines.append(record.join(separator));
  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (normal.endsWith(u'\n')) normal.chop(1);
  ZR_FUZZ_CHECK((QStringList{csv.Header.join(separator)} + lines).join(u'\n') == normal);
  return 0;
}
