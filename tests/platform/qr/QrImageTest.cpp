// QR symbol images: geometry, refusals, and a decode round trip through zbarimg.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "platform/qr/QrImage.h"

using namespace zr::qr;

namespace {

// Renders texts with EncodeQrImage and checks the result by its pixels, by whether it is null, and
// by saving it as a PNG for the external zbarimg program to read back. IsBlack splits grey levels
// at 128 for the geometry checks, and Decode does the save, run and read for the round trip.
// Decode returns nothing both when the tool is missing and when decoding fails, so the round-trip
// test looks for the tool first and skips; after that, an empty result is a real failure.
bool IsBlack(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

// The decoded text of the symbol, or nothing when zbarimg is missing or fails.
std::optional<QByteArray> Decode(const QImage& image) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  if (zbarimg.isEmpty()) return std::nullopt;
  QTemporaryDir dir;
  const QString png = dir.filePath("code.png");
  if (!image.save(png, "PNG")) return std::nullopt;
  QProcess process;
  process.start(zbarimg, {"--raw", "-q", png});
  // A timeout of 30 seconds, a process that never started and a non-zero exit code all end in the
  // same empty result.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
  QByteArray out = process.readAllStandardOutput();
  // Only one line end is removed, the one zbarimg prints after the symbol, so a text that itself
  // ended in a newline would keep its own.
  if (out.endsWith('\n')) out.chop(1);
  return out;
}

}  // namespace

TEST(QrImage, SymbolIsBlackOnWhiteWithTheQuietZoneAndModuleSize) {
  // The two numbers are the margin in modules and the pixels per module: 21 modules plus 4 on
  // either side, at 1 pixel each, give 29 pixels.
  const QImage plain = EncodeQrImage("1234*****ABCD", {QrEncoding::Auto, 4, 1});
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(plain.width(), 21 + 8);  // version 1 fits this text
  EXPECT_EQ(plain.height(), plain.width());

  const QImage scaled = EncodeQrImage("1234*****ABCD", {QrEncoding::Auto, 2, 5});
  ASSERT_EQ(scaled.width(), (21 + 4) * 5);
  for (int i = 0; i < scaled.width(); ++i) {  // the quiet zone is white all round
    // The margin is 2 modules of 5 pixels, so bands 0 to 9 must be white at each of the four
    // edges.
    for (int band = 0; band < 2 * 5; ++band) {
      ASSERT_FALSE(IsBlack(scaled, i, band));
      ASSERT_FALSE(IsBlack(scaled, band, i));
      ASSERT_FALSE(IsBlack(scaled, i, scaled.height() - 1 - band));
      ASSERT_FALSE(IsBlack(scaled, scaled.width() - 1 - band, i));
    }
  }
  // Finder pattern in the top-left corner: dark ring, light ring, dark centre.
  const int origin = 2 * 5;
  EXPECT_TRUE(IsBlack(scaled, origin, origin));
  // The ring is 7 modules wide, so this is the last pixel of its top edge: 10 + 6 * 5 + 4 = 44.
  EXPECT_TRUE(IsBlack(scaled, origin + 6 * 5 + 4, origin));
  EXPECT_FALSE(IsBlack(scaled, origin + 1 * 5, origin + 1 * 5));
  EXPECT_TRUE(IsBlack(scaled, origin + 3 * 5, origin + 3 * 5));
  EXPECT_FALSE(IsBlack(scaled, origin + 7 * 5, origin + 7 * 5));  // separator

  // A margin of -3 counts as 0 and a module size of 0 as 1, which leaves the bare 21 modules.
  EXPECT_EQ(EncodeQrImage("x", {QrEncoding::Auto, -3, 0}).width(), 21);  // nonsense sizes clamp
}

TEST(QrImage, TextsTheEncodingCannotCarryGiveNoImage) {
  EXPECT_TRUE(EncodeQrImage("").isNull());
  EXPECT_TRUE(EncodeQrImage("12a4", {QrEncoding::Numeric}).isNull());
  EXPECT_TRUE(EncodeQrImage("ABC*def", {QrEncoding::Alphanumeric}).isNull());
  EXPECT_TRUE(EncodeQrImage(QString(8000, u'z')).isNull());  // beyond version 40
  // The same letter 2000 times fits, so the refusal above is due to the length and not to the
  // character.
  EXPECT_FALSE(EncodeQrImage(QString(2000, u'z')).isNull());
}

TEST(QrImage, EncodingIndexOfTheWindowChoiceList) {
  const std::pair<int, QrEncoding> cases[] = {
      {0, QrEncoding::Auto},   {1, QrEncoding::Numeric}, {2, QrEncoding::Alphanumeric},
      {3, QrEncoding::Latin1}, {4, QrEncoding::Utf8},    {5, QrEncoding::Utf8WithBom},
      {-1, QrEncoding::Auto},  {6, QrEncoding::Auto},
  };
  for (const auto& [index, encoding] : cases)
    EXPECT_EQ(QrEncodingFromIndex(index), encoding) << index;
}

TEST(QrImage, DecodesBackToTheEncodedText) {
  if (QStandardPaths::findExecutable("zbarimg").isEmpty())
    GTEST_SKIP() << "zbarimg (zbar-tools) not installed";
  struct Case {
    QrEncoding encoding;
    QString text;
    QByteArray expected;
  };
  const QString signIn = QStringLiteral("4711*****a9F3kLq0ZxY2bC");
  const Case cases[] = {
      {QrEncoding::Auto, signIn, signIn.toUtf8()},
      {QrEncoding::Numeric, "0123456789012345", "0123456789012345"},
      {QrEncoding::Alphanumeric, "4711*****ABC-9:Z", "4711*****ABC-9:Z"},
      {QrEncoding::Latin1, signIn, signIn.toUtf8()},
      {QrEncoding::Utf8, QString::fromUtf8("caf\xC3\xA9 \xE2\x9C\x93"), "caf\xC3\xA9 \xE2\x9C\x93"},
  };
  for (const Case& c : cases) {
    const std::optional<QByteArray> decoded = Decode(EncodeQrImage(c.text, {c.encoding, 4, 4}));
    ASSERT_TRUE(decoded.has_value()) << c.text.toStdString();
    EXPECT_EQ(*decoded, c.expected) << c.text.toStdString();
  }
}
