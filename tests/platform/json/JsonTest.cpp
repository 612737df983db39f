// The JSON layer: order and number texts survive a read, the two writers escape as they should.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace zr::json {
namespace {

TJsonValue Read(const QString& text) {
  TJsonReadResult read = ReadJson(text);
  EXPECT_TRUE(read.Value.has_value()) << text.toStdString() << ": " << read.Error.toStdString();
  return read.Value.value_or(TJsonValue{});
}

TEST(JsonLayerTest, ReadingThenWritingKeepsOrderNumbersAndRepeatedNames) {
  struct Case {
    const char* in;
    const char* full;
  };
  const Case cases[] = {
      {R"({"z":1,"a":2,"m":3})", R"({"z":1,"a":2,"m":3})"},
      {R"({ "n" : 1.50e+3 , "big" : 123456789012345678901234567890 })",
       R"({"n":1.50e+3,"big":123456789012345678901234567890})"},
      {R"({"a":1,"a":2})", R"({"a":1,"a":2})"},
      {R"([true,false,null,-0,[],{}])", R"([true,false,null,-0,[],{}])"},
      {R"("x")", R"("x")"},
      {R"({"o":{"p":[1,{"q":"r"}]}})", R"({"o":{"p":[1,{"q":"r"}]}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteFull(Read(c.in)), c.full) << c.in;
}

// The reader hands 64-bit integers over as values: their texts at the edges, the negative zero
// and the first integers past 64 bits must still come back as written.
TEST(JsonLayerTest, IntegerTextsAtTheSixtyFourBitEdges) {
  for (const char* text :
       {"0", "-0", "-1", "9223372036854775807", "-9223372036854775808", "-9223372036854775809",
        "18446744073709551615", "18446744073709551616", "0.0", "-0.0", "1E5", "1e-400", "-0e0"}) {
    const QString array = QStringLiteral("[%1]").arg(QLatin1String(text));
    EXPECT_EQ(WriteFull(Read(array)), array);
  }
  // A number past the double range is refused as before, with its place.
  const TJsonReadResult huge = ReadJson("[1e400]");
  EXPECT_FALSE(huge.Value.has_value());
  EXPECT_TRUE(huge.Error.endsWith("(offset 6)")) << huge.Error.toStdString();
}

TEST(JsonLayerTest, ByteOrderMarkIsSkippedAndLoneSurrogateEscapesRefused) {
  EXPECT_EQ(WriteFull(Read(QChar(0xFEFF) + QStringLiteral("[1]"))), "[1]");
  for (const char* bad : {R"(["\uD83D"])", R"(["\uDE00"])", R"(["\uD83Dx"])"})
    EXPECT_FALSE(ReadJson(QString::fromLatin1(bad)).Value.has_value()) << bad;
}

TEST(JsonLayerTest, FirstMemberOfANameWinsAndNamesAreCaseSensitive) {
  const TJsonValue v = Read(R"({"A":0,"a":1,"a":2})");
  ASSERT_NE(v.Member("a"), nullptr);
  EXPECT_EQ(v.Member("a")->Text, "1");
  EXPECT_EQ(v.MemberIndex("A"), 0);
  EXPECT_EQ(v.Member("b"), nullptr);
}

TEST(JsonLayerTest, InvalidTextsGiveNoValueAndAReason) {
  for (const char* bad : {"", " ", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "nul", "'a'",
                          "{\"a\":\"line\nbreak\"}", "[1]\x01"}) {
    const TJsonReadResult read = ReadJson(QString::fromLatin1(bad));
    EXPECT_FALSE(read.Value.has_value()) << bad;
    EXPECT_FALSE(read.Error.isEmpty()) << bad;
  }
  // A NUL inside the text does not end it early.
  EXPECT_FALSE(ReadJson(QString("[1]") + QChar(0) + "x").Value.has_value());
}

TEST(JsonLayerTest, DeepNestingIsRefusedNotOverflowed) {
  const QString deep = QString(kMaxJsonDepth + 1, u'[') + QString(kMaxJsonDepth + 1, u']');
  const TJsonReadResult read = ReadJson(deep);
  EXPECT_FALSE(read.Value.has_value());
  EXPECT_TRUE(read.Error.startsWith("Nesting is too deep"));
  const QString fits = QString(kMaxJsonDepth, u'[') + QString(kMaxJsonDepth, u']');
  EXPECT_TRUE(ReadJson(fits).Value.has_value());
}

TEST(JsonLayerTest, StringEscapesOfTheTwoForms) {
  const TJsonValue v = Read(QStringLiteral(R"(["q\"b\\s\/t\tn\nu\u0001é€😀"])"));
  ASSERT_EQ(v.Items.size(), 1u);
  EXPECT_EQ(v.Items[0].Text, QStringLiteral("q\"b\\s/t\tn\nu\x01"
                                            "é€😀"));
  EXPECT_EQ(WriteFull(v), QStringLiteral(R"(["q\"b\\s\/t\tn\nu\u0001\u00E9\u20AC\uD83D\uDE00"])"));
  EXPECT_EQ(WritePlain(v), QStringLiteral(R"(["q\"b\\s/t\tn\nu\u0001é€😀"])"));
  // Either form reads back to the same characters.
  EXPECT_EQ(Read(WriteFull(v)).Items[0].Text, v.Items[0].Text);
  EXPECT_EQ(Read(WritePlain(v)).Items[0].Text, v.Items[0].Text);
}

TEST(JsonLayerTest, ValueTexts) {
  const TJsonValue v = Read(R"(["s",1.0,true,false,null,[1],{"a":1},""])");
  QStringList texts;
  for (const TJsonValue& item : v.Items) texts << ValueText(item);
  EXPECT_EQ(texts, QStringList({"s", "1.0", "true", "false", "null", "", "", ""}));
}

}  // namespace
}  // namespace zr::json
