// The value formatter's cases in order, and the flat member reader's answers and filter.
#include <gtest/gtest.h>

#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::runtime {
namespace {

// Checks three text helpers with tables of inputs and expected answers. The formatter either
// quotes a text as a JSON string or passes it through, the integer reader says which texts count
// as 64-bit numbers, and the member reader gives both a flag and a value. The helpers are plain
// calls, so no setup or order between the tests is needed.
TEST(JsonHelpersTest, FormatingTakesTheFirstCaseThatFits) {
  struct Case {
    QString in;
    QString out;
  };
  // A text starting with a brace, bracket or single quote passes unchanged, even the unclosed
  // {half. A text already in double quotes keeps them and has only its inner quotes escaped. A
  // backslash comes out as \/ and not as a doubled backslash.
  const Case cases[] = {
      {"42", "\"42\""},
      {" -7", "\" -7\""},
      {"$1F", "\"$1F\""},
      {"0x10", "\"0x10\""},
      {"", "\"\""},
      {"\"", "\"\\\"\""},
      {"\\", "\"\\/\""},
      {"a", "\"a\""},
      {"a\\b", "\"a\\/b\""},
      {"say \"hi\" now", "\"say \\\"hi\\\" now\""},
      {"\"a\"b\"", "\"a\\\"b\""},
      {"{\"a\":1}", "{\"a\":1}"},
      {"[1,2]", "[1,2]"},
      {"'single'", "'single'"},
      {"{half", "{half"},
      {"\"\"", "\"\""},
      {"9223372036854775808", "\"9223372036854775808\""},  // too big: quoted as a text
      {"12a", "\"12a\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JSonFormating(c.in), c.out) << c.in.toStdString();
}

TEST(JsonHelpersTest, Int64TextsAsTheFormatterReadsThem) {
  // Leading blanks, a sign and the hex prefixes $, x and 0x are accepted in either case, up to
  // both ends of the 64-bit range.
  for (const char* yes :
       {"0", "-9223372036854775808", "9223372036854775807", "  +5", "$ff", "xFF", "0XfF", "-$10"})
    EXPECT_TRUE(ReadsAsInt64(yes)) << yes;
  // A trailing blank is refused although leading ones are allowed, as is a prefix without digits
  // or a digit outside ASCII.
  for (const char* no :
       {"", " ", "-", "9223372036854775808", "5 ", "1.0", "$", "0x", "$g1", "1e3", "--1", "٣"})
    EXPECT_FALSE(ReadsAsInt64(QString::fromUtf8(no))) << no;
}

TEST(JsonHelpersTest, MemberReaderAnswers) {
  struct Case {
    QString json, name, start, def;
    int filter;
    bool found;
    QString value;
  };
  // A raw literal, so the backslashes belong to the JSON: member s decodes to u/v\w.
  const QString obj = R"({"a":"x","b":2,"o":{"p":[1]},"e":"","n":null,"s":"u\/v\\w"})";
  // A missing member returns false and leaves the value alone when the default is empty, but
  // returns true with a default given. For an array the default is stored, yet the answer is
  // false. With filter 0 the name a/b is not found and yields its default; filter 1 finds it.
  const Case cases[] = {
      {obj, "a", "", "", 0, true, "x"},
      {obj, "b", "", "", 0, true, "2"},
      {obj, "o", "", "", 0, true, R"({"p":[1]})"},
      {obj, "e", "", "", 0, true, ""},
      {obj, "n", "", "", 0, true, "null"},
      {obj, "c", "keep", "", 0, false, "keep"},
      {obj, "c", "keep", "dflt", 0, true, "dflt"},
      {obj, "A", "", "dflt", 0, true, "dflt"},
      {"[1]", "a", "keep", "dflt", 0, false, "dflt"},
      {"not json", "a", "keep", "", 0, false, "keep"},
      // Filter 0 masks the escapes: the slash escape stays as written.
      {obj, "s", "", "", 0, true, "u\\/v\\\\w"},
      {obj, "s", "", "", 1, true, "u/v\\w"},
      {R"({"a/b":1})", "a/b", "", "d", 0, true, "d"},
      {R"({"a/b":1})", "a/b", "", "d", 1, true, "1"},
  };
  for (const Case& c : cases) {
    // Starts from the case's own text so that an untouched value can be told from one that was
    // overwritten.
    QString value = c.start;
    EXPECT_EQ(GetSimpleJSonValue(c.json, c.name, value, c.def, c.filter), c.found)
        << c.name.toStdString();
    EXPECT_EQ(value, c.value) << c.name.toStdString() << " filter " << c.filter;
  }
}

}  // namespace
}  // namespace zr::runtime
