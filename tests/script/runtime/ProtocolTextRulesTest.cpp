// Comment removal, sizes, quoting, tags, encodings, zlib texts, digests and identifiers.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/codec/AnsiCodec.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {
namespace {

// Fixes the number formats, so the decimal sign in the expected texts is a point on any machine.
TServerObjectProtocol Invariant() {
  TServerObjectProtocol protocol;
  protocol.Formats = [] { return settings::FormatSettings::Invariant(); };
  return protocol;
}

TEST(TextHelpers, CommentsGoAndStringsStay) {
  TServerObjectProtocol protocol;
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"A := 1; // note\nB := 2", "A := 1; \nB := 2"},
      {"A := 1; // note\r\nB := 2", "A := 1; \nB := 2"},
      {"S := '//x';", "S := '//x';"},
      {"X (* a *) Y", "X  Y"},
      {"X (*) Y", "X  Y"},
      {"X := 10/'2'", "X := 10/'2'"},
      {"X := (1)", "X := (1)"},
      {"X /* a */ Y", "X  Y"},
      {"X /*/ Y", "X  Y"},
      {"S := '(* no *)' (* yes ' *) Z", "S := '(* no *)'  Z"},
      {"A (* open", "A "},
      {"A // end", "A "},
      {"A/", "A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(protocol.ZRScriptCommentsFilter(c.in), c.out) << c.in;
  // This variant removes the block comment but leaves the "//" text in place.
  EXPECT_EQ(protocol.ZRScriptCommentsFilterCompability("A // b /* c */"), "A // b ");
}

TEST(TextHelpers, SizesInOctetsKoMoGo) {
  TServerObjectProtocol protocol = Invariant();
  // A unit changes only above its limit: 1024 is still given in octets and 1025 is the first size
  // in Ko. Decimals are rounded and shown only when needed: 1025 / 1024 gives "1", 1536 / 1024
  // gives "1.5".
  const struct {
    qint64 size;
    const char* text;
  } cases[] = {{0, "0 Octets"},       {1, "1 Octets"},         {1024, "1024 Octets"},
               {1025, "1 Ko"},        {1536, "1.5 Ko"},        {1048576, "1024 Ko"},
               {1048577, "1 Mo"},     {1073741824, "1024 Mo"}, {1073741825, "1 Go"},
               {5368709120LL, "5 Go"}};
  for (const auto& c : cases) EXPECT_EQ(protocol.SizeToStr(c.size), c.text) << c.size;
}

TEST(TextHelpers, SmallTextRules) {
  TServerObjectProtocol protocol = Invariant();
  EXPECT_EQ(protocol.HexaToUInt64("ff"), 255);
  EXPECT_EQ(protocol.HexaToUInt64("$ff"), 255);
  EXPECT_EQ(protocol.HexaToUInt64("xyz"), 0);
  EXPECT_EQ(protocol.HexaToUInt64(""), 0);
  // All 64 bits are kept but read as a signed number, so the largest value comes back as -1.
  EXPECT_EQ(protocol.HexaToUInt64("FFFFFFFFFFFFFFFF"), -1);
  // Matches do not overlap: "aa" is found at positions 0 and 2 of "aaaa", not at 1. An empty
  // search text counts 0, and letter case matters.
  EXPECT_EQ(protocol.StringOccurrences("aa", "aaaa"), 2);
  EXPECT_EQ(protocol.StringOccurrences("", "aaaa"), 0);
  EXPECT_EQ(protocol.StringOccurrences("A", "aaaa"), 0);
  EXPECT_EQ(protocol.Strip_Tags("a <b>bold</b> text"), "a bold text");
  // A ">" with no tag open is ordinary text, while a "<" that is never closed drops everything
  // after it.
  EXPECT_EQ(protocol.Strip_Tags("a > b <c"), "a > b ");
  // The apostrophe is doubled and the backtick removed.
  EXPECT_EQ(protocol.ZRQuotedStr("it's`x"), "'it''sx'");
  // The backslash and the apostrophe are doubled, whereas the double quote gets a backslash in
  // front.
  EXPECT_EQ(protocol.MySQL_Str_Compatible(R"(a\b'c"d)"), R"(a\\b''c\"d)");
  // The second argument is a set of delimiter characters. The text after the last of them is
  // returned with its percent escapes decoded, and a text without any delimiter is returned whole.
  EXPECT_EQ(protocol.GetURLFileName("http://h/a/b%20c.txt", "/"), "b c.txt");
  EXPECT_EQ(protocol.GetURLFileName("x\\y/z", "/\\"), "z");
  EXPECT_EQ(protocol.GetURLFileName("plain", "/"), "plain");
  EXPECT_EQ(protocol.GetFloatNormalized2("1,5"), "1.5");
  EXPECT_EQ(protocol.GetFloatNormalized(2.5), "2.5");
}

TEST(TextHelpers, FrenchLettersFromEscapesAndEntities) {
  TServerObjectProtocol protocol;
  EXPECT_EQ(protocol.UnicodeToFrenchCaracters("\\u00e9t\\u00e9 \\u00E9"), u"\u00e9t\u00e9 \\u00E9");
  // Entity names are matched with their case, and the capital form is left alone here.
  EXPECT_EQ(protocol.HtmlToFrenchCaracters("&eacute;l&egrave;ve &Eacute; &ccedil;a"),
            u"\u00e9l\u00e8ve &Eacute; \u00e7a");
}

TEST(TextHelpers, ReplacementThroughEachEncoding) {
  const TServerObjectProtocol protocol;
  // The text passes through the named encoding, so a character it lacks comes out as "?". The euro
  // sign exists in Windows-1252 and survives "ANSI", but the Chinese character does not. The
  // "UTF7" row has two matches and replaces only the first, because its all flag is off.
  const struct {
    const char* encoding;
    const char16_t* source;
    bool all, ignoreCase;
    const char16_t* out;
  } cases[] = {
      {"utf8", u"a\u20acA\u4e2d", true, false, u"b\u20acA\u4e2d"},
      {"UTF7", u"aa\u4e2d", false, false, u"ba\u4e2d"},
      {"Unicode", u"aA\u4e2d", true, true, u"bb\u4e2d"},
      {"BIGENDIANUNICODE", u"a\u4e2d", true, false, u"b\u4e2d"},
      {"ANSI", u"a\u20ac\u4e2d", true, false, u"b\u20ac?"},
      {"ASCII", u"a\u00e9", true, false, u"b?"},
      {"whatever", u"a\u4e2d", true, false, u"b?"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(protocol.StringReplaceZR(QString::fromUtf16(c.source), "a", "b", c.encoding, c.all,
                                       c.ignoreCase),
              QString::fromUtf16(c.out))
        << c.encoding;
}

TEST(TextHelpers, EveryWindows1252CharacterSurvivesCompression) {
  const TServerObjectProtocol protocol;
  QByteArray bytes;
  // Uses each byte value once, including zero and the control characters, so no value can get lost
  // unnoticed.
  for (int b = 0; b < 256; ++b) bytes.append(char(b));
  const QString text = codec::AnsiToUnicode(bytes);
  // One character per byte. The reverse conversion below then shows that no two bytes share a
  // character.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(codec::UnicodeToAnsi(text), bytes);
  // zlib takes levels from -1 (its default) to 9, so 42 checks that a level out of range still
  // gives a text that can be read back.
  for (int level : {-1, 0, 1, 6, 9, 42}) {
    const QString through = protocol.ZDecompressString(protocol.ZCompressString(text, level));
    EXPECT_EQ(through, text) << level;
  }
  // Bad input raises no error; the result is an empty text, the same as for empty input.
  EXPECT_EQ(protocol.ZDecompressString("not a zlib stream"), "");
  EXPECT_EQ(protocol.ZDecompressString(""), "");
  const QString packed = protocol.ZCompressString(QString(1000, u'x'), 9);
  // A stream that lacks only its last three characters gives nothing at all, not the part that
  // could be unpacked.
  EXPECT_EQ(protocol.ZDecompressString(packed.left(packed.size() - 3)), "") << "truncated";
}

TEST(TextHelpers, DigestsAndIdentifiers) {
  TServerObjectProtocol protocol;
  EXPECT_EQ(protocol.GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(protocol.GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The text is reduced to ASCII before hashing, so an accented letter has the same digest as a
  // question mark.
  EXPECT_EQ(protocol.GetMD5String(QString::fromUtf16(u"\u00e9")), protocol.GetMD5String("?"));
  // 32 upper-case hex digits without dashes, then a decimal number of one to five digits. The loop
  // below reads that number with mid(32) and checks its upper bound.
  const QRegularExpression guid1("^[0-9A-F]{32}[0-9]{1,5}$");
  const QRegularExpression guid2("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
  // Repeated because every call makes a new identifier, and one sample could fit the patterns by
  // chance.
  for (int i = 0; i < 20; ++i) {
    const QString id = protocol.CreateGuidZR();
    EXPECT_TRUE(guid1.match(id).hasMatch()) << id.toStdString();
    EXPECT_LE(id.mid(32).toInt(), 19820);
    EXPECT_TRUE(guid2.match(protocol.CreateGuidZR2()).hasMatch());
  }
}

TEST(TextHelpers, FoldersAndFileSizes) {
  TServerObjectProtocol protocol;
  const QTemporaryDir dir;
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(3000, 'x'));
  // Closing flushes the buffered bytes; before that the size on disk could still be short.
  file.close();
  EXPECT_EQ(protocol.FileSize(file.fileName()), 3000);
  // A missing file gives 0, the same as an empty one.
  EXPECT_EQ(protocol.FileSize(dir.filePath("missing")), 0);
  EXPECT_EQ(protocol.GetSpecialFolderPath(0x24, false), "") << "the Windows folder has no match";
  QStandardPaths::setTestModeEnabled(true);  // created under the test folders, not the home
  const QString data = protocol.GetSpecialFolderPath(0x1C | 0x8000, true);
  // Test mode is global to the process, so it is switched off right after the call; later tests
  // would otherwise get the test folders too.
  QStandardPaths::setTestModeEnabled(false);
  EXPECT_FALSE(data.isEmpty());
  EXPECT_TRUE(QFileInfo(data).isDir());
}

}  // namespace
}  // namespace zr::runtime
