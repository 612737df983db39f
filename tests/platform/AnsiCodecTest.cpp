// Windows-1252 mapping, including the 0x80..0x9F block and unmappable text.
#include <gtest/gtest.h>

#include "platform/codec/AnsiCodec.h"

using namespace zr::codec;

// Windows-1252 assigns no character to 0x81; it decodes to the control character U+0081 instead of
// a replacement mark, which is what lets all 256 bytes survive the round trip below.
TEST(AnsiCodec, DecodesTheWindowsBlockAndLatin1) {
  const QByteArray bytes("\x80\x81\x8a\x9f\xe9\x41", 6);
  EXPECT_EQ(AnsiToUnicode(bytes), QString::fromUtf8("€\u0081ŠŸéA"));
}

TEST(AnsiCodec, EveryByteRoundTrips) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = char(i);
  EXPECT_EQ(UnicodeToAnsi(AnsiToUnicode(all)), all);
}

TEST(AnsiCodec, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("a✓€ß")), QByteArray("a?\x80\xdf"));
}
