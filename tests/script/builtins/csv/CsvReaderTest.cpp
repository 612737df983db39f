// The CSV reader's splitting rules, one table of texts and the records they give.
#include <gtest/gtest.h>

#include "script/builtins/csv/CsvReader.h"

namespace zr::builtins::test {
namespace {

TEST(CsvReaderTest, SplitsQuotesAndKeepsEmptyLines) {
  struct Case {
    const char* text;
    QChar separator;
    QStringList header;
    QList<QStringList> records;
  };
  // In the third text the first CR ends the header and the CR LF after it ends an empty line,
  // which gives a record of one empty cell. An unclosed quote runs to the end of the text, a
  // record may have more cells than the header, a backslash escapes nothing, and an empty text
  // gives no header at all.
  const Case cases[] = {
      {"a,b\r\n1,2\r\n3,4\r\n", u',', {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
      {"a,b\n1,2", u',', {"a", "b"}, {{"1", "2"}}},
      {"a;b\r\r\n1;2", u';', {"a", "b"}, {{""}, {"1", "2"}}},
      {"a,b\r\n\"x,\"\"y\"\"\",\"two\r\nlines\"\r\n",
       u',',
       {"a", "b"},
       {{"x,\"y\"", "two\r\nlines"}}},
      {"a\r\n\"open", u',', {"a"}, {{"open"}}},
      {"a,b\r\n1,2,3\r\n", u',', {"a", "b"}, {{"1", "2", "3"}}},
      {"a\\,b", u',', {"a\\", "b"}, {}},
      {"", u',', {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TCsvText csv = ReadCsv(QString::fromUtf8(c.text), c.separator);
    EXPECT_EQ(csv.Header, c.header);
    EXPECT_EQ(csv.Records, c.records);
  }
}

}  // namespace
}  // namespace zr::builtins::test
