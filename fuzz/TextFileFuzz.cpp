// The script text-file reader on any bytes: nothing fails hard, lines never hold a line end or a
// NUL, and writing what was read in its own encoding reads back the same lines.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/files/TextFile.h"

using namespace zr::builtins;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TTextFileLines read = ReadTextLines(zr::fuzz::Bytes(data, size));
  for (const QString& line : read.Lines)
    ZR_FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)));
  const QByteArray written = WriteTextLines(read.Lines, read.Encoding);
  // An unmarked text whose first characters spell a mark reads as marked: nothing to compare.
  const bool spellsMark = read.Encoding == TTextFileEncoding::Ansi &&
                          (written.startsWith("\xEF\xBB\xBF") || written.startsWith("\xFF\xFE") ||
                           written.startsWith("\xFE\xFF"));
  if (spellsMark) return 0;
  const TTextFileLines again = ReadTextLines(written);
  ZR_FUZZ_CHECK(again.Encoding == read.Encoding);
  ZR_FUZZ_CHECK(again.Lines == read.Lines);
  return 0;
}
