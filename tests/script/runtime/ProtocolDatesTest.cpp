// The protocol object's date identifiers with a pinned clock and formats, and its AES layer.
#include <gtest/gtest.h>

#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {
namespace {

// Fixes both the clock and the formats, so results depend neither on the day nor on the machine's
// regional settings. The lambda copies the time, as the parameter is gone once the object is
// returned.
TServerObjectProtocol Pinned(const QDateTime& now = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3))) {
  TServerObjectProtocol protocol;
  protocol.Clock = [now] { return now; };
  protocol.Formats = [] { return settings::FormatSettings::Invariant(); };
  return protocol;
}

TEST(ProtocolDates, DateTextsToIdentifiers) {
  const TServerObjectProtocol protocol = Pinned();
  // The values fit 366 places for every year: 01/01/2024 is 2023 * 366 + 1 = 740419, and
  // 31/12/2023 is 2022 * 366 + 365 = 740417. An impossible date gives 0, like unreadable text.
  const struct {
    const char* text;
    int id;
  } cases[] = {{"01/01/2024", 740419}, {"31/12/2023", 740417}, {"", 0}, {"x", 0},
               {"31/02/2024", 0},      {"01/01/0001", 1}};
  for (const auto& c : cases) EXPECT_EQ(protocol.GetIDDate(c.text), c.id) << c.text;
  // Minutes since midnight, with the seconds dropped: 23 * 60 + 59 = 1439. Unreadable text gives
  // 0, the same value as midnight.
  EXPECT_EQ(protocol.GetIDHeure("23:59:59"), 1439);
  EXPECT_EQ(protocol.GetIDHeure("00:00"), 0);
  EXPECT_EQ(protocol.GetIDHeure("nonsense"), 0);
}

TEST(ProtocolDates, IdentifiersToDateTexts) {
  const TServerObjectProtocol protocol = Pinned();
  // 740418 is the unused 366th place of 2023, and it falls back to the last day of that year. Zero
  // and negative identifiers give an empty text.
  const struct {
    int id;
    const char* text;
  } cases[] = {{740419, "01/01/2024"},
               {740418, "31/12/2023"},
               {740417, "31/12/2023"},
               {1, "01/01/0001"},
               {0, ""},
               {-5, ""}};
  for (const auto& c : cases) EXPECT_EQ(protocol.GetDateFromIDDate(c.id), c.text) << c.id;
}

TEST(ProtocolDates, DateTimeIdentifierAndClockTexts) {
  const TServerObjectProtocol protocol = Pinned();
  // The day identifier times 86400 plus the seconds of the day: 2 * 86400 + 1 = 172801.
  EXPECT_EQ(protocol.GetIDDateTime(QDateTime(QDate(1, 1, 2), QTime(0, 0, 1))), 172801);
  // 7 March is 66 days after 1 January in a leap year (31 + 29 + 6). The LL suffix matters, since
  // the product is about 64 thousand million and overflows a 32-bit int.
  const qint64 now = (740419LL + 66) * 86400 + (9 * 60 + 5) * 60 + 3;
  EXPECT_EQ(protocol.GetIDDateTime(), now);
  EXPECT_EQ(protocol.GetTimeStamp(), "20240307090503");
  EXPECT_EQ(protocol.GetDateTime(), "07/03/2024 09:05:03");
  EXPECT_EQ(protocol.GetTemps(), QTime(9, 5, 3));
}

TEST(ProtocolCipher, RoundTripAndFailureGivesEmptyText) {
  const TServerObjectProtocol protocol;
  const QString key = QStringLiteral("12345678901234567PING");
  // value() throws if encryption gave nothing, so the test fails here and not in a later
  // comparison.
  const QString sealed = protocol.EncryptBase64(QStringLiteral("caf\u00e9 ok"), key).value();
  EXPECT_EQ(protocol.DecryptBase64(sealed, key), QStringLiteral("caf\u00e9 ok"));
  // Both a wrong key and text that is not base64 give std::nullopt, which stays distinct from a
  // successfully decrypted empty text.
  EXPECT_EQ(protocol.DecryptBase64(sealed, QStringLiteral("otherkey")), std::nullopt);
  EXPECT_EQ(protocol.DecryptBase64(QStringLiteral("not base64!"), key), std::nullopt);
}

}  // namespace
}  // namespace zr::runtime
