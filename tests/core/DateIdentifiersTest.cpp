// Date, time and date-time identifiers and the platform date conversions.
#include <gtest/gtest.h>

#include "core/records/DateIdentifiers.h"

namespace zr::core {
namespace {

// Fixed settings keep the expected texts independent of the machine's locale.
settings::FormatSettings Pinned() {
  return settings::FormatSettings::Invariant();
}

// The identifier is (year - 1) * 366 + day of the year: 29/02/2024 gives 2023 * 366 + 31 + 29 =
// 740478. An empty text gives 0, an unreadable or impossible date -1.
TEST(DateIdentifiers, DateIdentifierTable) {
  const struct {
    const char* text;
    int id;
  } cases[] = {
      {"01/01/0001", 1},
      {"31/12/2023", 2022 * 366 + 365},  // 740417: the 366th number of 2023 stays unused
      {"1/1/2024", 2023 * 366 + 1},
      {"29/02/2024", 2023 * 366 + 60},
      {"31/12/2024", 2023 * 366 + 366},
      {"", 0},
      {"31/02/2024", -1},
      {"2024-01-01", -1},
      {"12/13/2024", -1},
      {"tomorrow", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(GetIDDate(c.text, Pinned()), c.id) << c.text;
  EXPECT_EQ(GetIDDate("31/12/2023", Pinned()), 740417);
}

TEST(DateIdentifiers, DateFollowsTheShortDateFormatOrder) {
  settings::FormatSettings us = Pinned();
  // Only the order changes: the same day still gives 740417, while "31/12/2023" now names month 31
  // and gives -1.
  us.ShortDateFormat = "MM/dd/yyyy";
  EXPECT_EQ(GetIDDate("12/31/2023", us), 740417);
  EXPECT_EQ(GetIDDate("31/12/2023", us), -1);
}

// The identifier is the minute of the day, seconds dropped: "08:30:45" gives 8 * 60 + 30 = 510. An
// empty text gives -1 here, since 0 already means midnight.
TEST(DateIdentifiers, TimeIdentifierTable) {
  const struct {
    const char* text;
    int id;
  } cases[] = {{"23:59", 1439}, {"00:00", 0},  {"08:30:45", 510}, {"7:05", 425},
               {"", -1},        {"24:00", -1}, {"12:60", -1},     {"12h30", -1}};
  for (const auto& c : cases) EXPECT_EQ(GetIDHeure(c.text, Pinned()), c.id) << c.text;
}

TEST(DateIdentifiers, DateTimeIdentifier) {
  // Day 1 is 1 * 1440 * 60 = 86400 seconds, plus one second. The LL matters below: day 740417
  // comes to about 64 thousand million seconds, beyond a 32-bit int.
  EXPECT_EQ(IDDateTimeOf(QDate(1, 1, 1), QTime(0, 0, 1)), 1LL * 1440 * 60 + 1);
  const qint64 id = GetIDDateTime(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
  EXPECT_EQ(id, (740417LL * 1440 + 1439) * 60 + 58);
  // Identifiers sort in time order across a year change.
  EXPECT_LT(id, GetIDDateTime(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))));
}

// The text is judged, not its numeric value: "0" is refused but "00" passes.
TEST(DateIdentifiers, ValidIndex) {
  EXPECT_FALSE(ValidIndex(""));
  EXPECT_FALSE(ValidIndex("0"));
  EXPECT_TRUE(ValidIndex("00"));
  EXPECT_TRUE(ValidIndex("17"));
}

TEST(DateIdentifiers, PlatformDatesToLocalTexts) {
  EXPECT_EQ(GetZRDateToLocalDate("5/3/2024", Pinned()), "05/03/2024");
  EXPECT_EQ(GetZRDateToLocalDate("", Pinned()), "");
  EXPECT_FALSE(GetZRDateToLocalDate("5/3", Pinned()));
  EXPECT_FALSE(GetZRDateToLocalDate("30/2/2024", Pinned()));
  EXPECT_EQ(GetZRDateTimeToLocalDateTime("5/3/2024 14:07:09", Pinned()), "05/03/2024 14:07:09");
  // A time of exactly midnight is left out of the local text.
  EXPECT_EQ(GetZRDateTimeToLocalDateTime("5/3/2024 00:00:00", Pinned()), "05/03/2024");
  EXPECT_FALSE(GetZRDateTimeToLocalDateTime("5/3/24 14:07:09", Pinned()));
  EXPECT_FALSE(GetZRDateTimeToLocalDateTime("5/3/2024 14:07:9", Pinned()));
}

TEST(DateIdentifiers, ZRDateTimeAppliesTheLocationOffset) {
  // The current time is passed in, which makes the result for an empty text predictable.
  const QDateTime now(QDate(2024, 3, 5), QTime(9, 15, 0));
  const auto fs = Pinned();
  EXPECT_EQ(GetZRDateTime("5/3/2024 14:07:09", true, "", now, fs), "05/03/2024 14:07:09");
  EXPECT_EQ(GetZRDateTime("5/3/2024 14:07:09", true, "+01:30", now, fs), "05/03/2024 15:37:09");
  // The offset may cross midnight: 01:00 less two hours falls on the day before.
  EXPECT_EQ(GetZRDateTime("5/3/2024 01:00:00", true, "-02:00", now, fs), "04/03/2024 23:00:00");
  EXPECT_EQ(GetZRDateTime("05/03/2024 14:07:09", false, "+01:00", now, fs), "05/03/2024 15:07:09");
  // An empty text takes "now" as it is; the +05:00 is not added.
  EXPECT_EQ(GetZRDateTime("", false, "+05:00", now, fs), "05/03/2024 09:15:00");
  EXPECT_EQ(GetZRDateTime("not a date", true, "+01:00", now, fs), "not a date");
  // When the date or the offset cannot be read, the input comes back unchanged, not even padded to
  // "05/03".
  EXPECT_EQ(GetZRDateTime("5/3/2024 14:07:09", true, "+xx", now, fs), "5/3/2024 14:07:09");
}

}  // namespace
}  // namespace zr::core
