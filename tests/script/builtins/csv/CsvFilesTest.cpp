// The CSV family's file texts: encodings read by their mark else as Windows-1252, the lines built
// from array items, and the file names accepted without a folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "script/builtins/csv/CsvFiles.h"
#include "script/interpreter/Errors.h"

namespace zr::builtins::test {
namespace {

TEST(CsvFilesTest, ReadsByTheMarkElseWindows1252) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The UTF-16 bytes are given with their length, 8, because they contain zeros that would end a C
  // string. The marks are separate literals, since a hex escape would swallow the "a" after it.
  // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
  // two apart.
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {QByteArray("a,\xE9\r\n"), QStringLiteral("a,\u00e9\r\n")},
      {QByteArray("\xEF\xBB\xBF"
                  "a,\xC3\xA9"),
       QStringLiteral("a,\u00e9")},
      {QByteArray("\xFF\xFE"
                  "a\0,\0\xE9\0",
                  8),
       QStringLiteral("a,\u00e9")},
      {QByteArray("\x80"), QStringLiteral("\u20ac")},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    QFile file(path);
    // All cases reuse one path, so the previous bytes must go.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    EXPECT_EQ(ReadCsvFileText(path), c.text);
  }
  EXPECT_THROW(ReadCsvFileText(dir.filePath(QStringLiteral("missing.csv"))), interp::EZRException);
}

TEST(CsvFilesTest, OneItemALine) {
  const QString nul = QString("c\td") + QChar(0) + "e";
  // An empty item at the start leaves no line, while one in the middle leaves an empty line. A CR
  // LF pair, a tab and a null character each become one space.
  EXPECT_EQ(CsvLines({"", "a\r\nb", "", nul}, CsvLineBreak("0")), "a b\r\n\r\nc d e");
  EXPECT_EQ(CsvLines({"a", "b"}, CsvLineBreak("1")), "a\rb");
  EXPECT_EQ(CsvLines({"a", "b"}, CsvLineBreak("3")), "a\tb");
  EXPECT_EQ(CsvLines({"a", "b"}, CsvLineBreak("4")), QString("a") + QChar(0) + "b");
  // The code is compared as a whole text: "00" is not "0".
  for (const char* other : {"2", "9", "", "00"}) EXPECT_EQ(CsvLineBreak(other), "\n");
}

TEST(CsvFilesTest, PlainFileNames) {
  for (const char* name : {"x.csv", "S42.csv", "a b.txt"}) EXPECT_TRUE(IsPlainFileName(name));
  for (const char* name : {"", " ", "..\\x.csv", "../x.csv", "a/b.csv", "C:x.csv", ".."})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
}  // namespace zr::builtins::test
