// Picture formatting of floating-point numbers: placeholders, grouping, sections, scientific
// notation and quoted text.
#include <gtest/gtest.h>

#include "platform/settings/FloatPicture.h"

namespace zr::settings {
namespace {

TEST(FloatPictureTest, Pictures) {
  struct Case {
    const char* picture;
    double value;
    const char* expected;
  };
  // Ties round away from zero: 0.125 is exact in binary and gives "0.13", not the even "0.12". A
  // value that rounds to zero loses its sign, so -0.2 gives "0". An empty negative section falls
  // back to the first one with a minus. Rounding can also raise the exponent: 9.99 to one decimal
  // becomes 10.0 and is written "1.0E+01".
  const Case cases[] = {
      {"#,##0.00", 1234.5, "1,234.50"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"0.00", 0.005, "0.01"},
      {"0.00", 0.125, "0.13"},
      {"0.00", 999.996, "1000.00"},
      {"0.00", 0.0001, "0.00"},
      {"#,##0.###", 1e20, "100,000,000,000,000,000,000"},
      {"#.##", 0.5, ".5"},
      {"#.##", 2, "2"},
      {"0.0#", 2.5, "2.5"},
      {"0.0#", 2.456, "2.46"},
      {"000", 7, "007"},
      {"#,##0", 1234567, "1,234,567"},
      {"0", -0.2, "0"},
      {"0.00;(0.00)", -3, "(3.00)"},
      {"0.00;(0.00);'zero'", 0, "zero"},
      {"0.00;;'zero'", -1, "-1.00"},
      {"0.000E+00", 1234.5, "1.235E+03"},
      {"0.0E-0", 0.00012, "1.2E-4"},
      {"0.0E-00", 12, "1.2E01"},
      {"0.0E+00", 9.99, "1.0E+01"},
      {"0.00E+00", 0, "0.00E+00"},
      {"'Total: '0.00\" EUR\"", 5, "Total: 5.00 EUR"},
      {"\"#;\"0", 5, "#;5"},
      {"text", 5, "text"},
      {"", 2.5, "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(FormatFloatPicture(QString::fromUtf8(c.picture), c.value, u'.', u','),
              QString::fromUtf8(c.expected));
  }
  // In the picture "." and "," remain placeholders; only the output takes the separators passed
  // in, decimal first, then grouping.
  EXPECT_EQ(FormatFloatPicture(QStringLiteral("#,##0.00"), 1234.5, u',', u'.'), "1.234,50");
}

}  // namespace
}  // namespace zr::settings
