// Base64 of bytes and the receipt-printer helpers, as tables.
#include <gtest/gtest.h>

#include "script/runtime/service/answers/PrinterHelpers.h"

namespace zr::runtime::test {
namespace {

// Checks the printer helpers against fixed tables; a code outside the known ones, such as 7, gets
// the same name as -4.
TEST(PrinterHelpers, ErrorCodeNames) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{-1, "POS_ES_INVALIDPARA"}, {-2, "POS_ES_WRITEFAIL"}, {-3, "POS_ES_READFAIL"},
               {-4, "POS_ES_OTHERERRORS"}, {-5, "POS_ES_OVERTIME"},  {7, "POS_ES_OTHERERRORS"}};
  for (const auto& c : cases) EXPECT_EQ(SPRT_Error_Codes(c.code), c.name) << c.code;
}

TEST(PrinterHelpers, StringToPCharGivesZeroTerminatedUtf8) {
  const QByteArray text = StringToPChar(QStringLiteral("é"));
  ASSERT_EQ(text.size(), 2);
  // Reads three bytes although the size is 2: the third is the terminator that QByteArray keeps
  // behind its data.
  EXPECT_EQ(QByteArray(text.constData(), 3), QByteArray("\xC3\xA9\0", 3));
  EXPECT_EQ(StringToPChar({}).constData()[0], '\0');
}

TEST(PrinterHelpers, Base64Groups) {
  // The first four inputs cover empty input and both paddings. The single byte E9 must give 6Q==;
  // treated as text it would first become two UTF-8 bytes and encode differently.
  const struct {
    QByteArray in;
    const char* out;
  } cases[] = {{"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xE9", "6Q=="}};
  for (const auto& c : cases) EXPECT_EQ(EncodeBase64(c.in), c.out) << c.in.toHex().toStdString();
}

}  // namespace
}  // namespace zr::runtime::test
