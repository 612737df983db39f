// Date picker arithmetic and texts.
#include <gtest/gtest.h>

#include "core/windows/logic/CalendarLogic.h"

namespace zr::core::windows {
namespace {

// Checks pure date functions, which either adjust a date or refuse it. Moving by months shortens
// the day to the target month's last one, so 31 January plus one month is 28 or 29 February, and
// 29 February plus twelve months is the 28th.
TEST(CalendarLogic, MonthMovesClampTheDay) {
  EXPECT_EQ(MoveMonths(QDate(2023, 1, 31), 1), QDate(2023, 2, 28));
  EXPECT_EQ(MoveMonths(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
  EXPECT_EQ(MoveMonths(QDate(2024, 3, 31), -1), QDate(2024, 2, 29));
  EXPECT_EQ(MoveMonths(QDate(2024, 2, 29), 12), QDate(2025, 2, 28));
}

// Composing does not clamp as a month move does: an impossible day gives an empty optional.
TEST(CalendarLogic, ComposeRefusesImpossibleDates) {
  EXPECT_FALSE(ComposeDate(2024, 4, 31).has_value());
  EXPECT_FALSE(ComposeDate(2023, 2, 29).has_value());
  EXPECT_EQ(ComposeDate(2024, 2, 29), QDate(2024, 2, 29));
}

TEST(CalendarLogic, HeaderAndYears) {
  EXPECT_EQ(CalendarHeader(QDate(2024, 2, 1)), "ThursDay 1 February 2024");
  EXPECT_EQ(CalendarHeader(QDate(2023, 1, 1)), "Sunday 1 January 2023");
  const QStringList years = CalendarYears(QDate(2023, 6, 1));
  EXPECT_EQ(years.front(), "1900");
  // The list runs to a hundred years past the given date: 2023 gives 2123.
  EXPECT_EQ(years.back(), "2123");
}

TEST(CalendarLogic, ShortDatesReadWithOrWithoutLeadingZeros) {
  const settings::FormatSettings fs = settings::FormatSettings::Invariant();
  EXPECT_EQ(ParseShortDate("05/03/2023", fs), QDate(2023, 3, 5));
  EXPECT_EQ(ParseShortDate("5/3/2023", fs), QDate(2023, 3, 5));
  // Well formed but impossible, as April has 30 days; it is refused just like plain text.
  EXPECT_FALSE(ParseShortDate("31/04/2023", fs).has_value());
  EXPECT_FALSE(ParseShortDate("soon", fs).has_value());
  EXPECT_EQ(ShortDateText(QDate(2023, 3, 5), fs), "05/03/2023");
}

TEST(CalendarLogic, FallbackIsTheGivenDateUnlessEmptyOrZero) {
  EXPECT_EQ(CalendarFallback(""), "");
  EXPECT_EQ(CalendarFallback("0"), "");
  EXPECT_EQ(CalendarFallback("12/12/2012"), "12/12/2012");
}

}  // namespace
}  // namespace zr::core::windows
