// The feed navigator's years and months on a pinned clock.
#include <gtest/gtest.h>

#include "social/page/HistoryNavigator.h"

namespace zr::social::page {
namespace {

THistoryNavigator At(QDate today) {
  // The date is captured by value because the navigator keeps the clock after this function has
  // returned.
  THistoryNavigator navigator([today] { return today; });
  // The entries come from the clock's date, so they are built here before any test selects or
  // counts them.
  navigator.Build();
  return navigator;
}

TEST(HistoryNavigator, OneEntryPerYearSinceTwentyTwelveTheCurrentSelected) {
  const struct {
    QDate today;
    // One entry for each year from 2012 to the current one, both included: 2024 - 2012 + 1 = 13.
    int entries;
    QString position;
  } cases[] = {
      {QDate(2024, 3, 15), 13, "3/2024"},
      {QDate(2012, 12, 31), 1, "12/2012"},
  };
  for (const auto& c : cases) {
    const THistoryNavigator navigator = At(c.today);
    EXPECT_EQ(navigator.EntryCount(), c.entries);
    EXPECT_EQ(navigator.Year(0), 2012);
    EXPECT_EQ(navigator.SelectedEntry(), c.entries - 1);
    EXPECT_EQ(navigator.PositionText(), c.position);
    EXPECT_EQ(navigator.HighlightedMonth(), c.today.month());
  }
}

TEST(HistoryNavigator, APastYearStartsInJanuaryTheCurrentOneInTheCurrentMonth) {
  THistoryNavigator navigator = At(QDate(2024, 3, 15));
  // Entries are counted from 2012, so 7 is 2019 and 12 is 2024, the pinned year.
  navigator.YearSelect(7);
  EXPECT_EQ(navigator.PositionText(), "1/2019");
  EXPECT_EQ(navigator.HighlightedMonth(), 1);
  navigator.YearSelect(12);
  EXPECT_EQ(navigator.PositionText(), "3/2024");
}

TEST(HistoryNavigator, MonthsOutsideTheYearAndYearsWithoutEntryChangeNothing) {
  THistoryNavigator navigator = At(QDate(2024, 3, 15));
  // Three requests without a target: a month above 12, a year before the first entry and a year
  // after the last. Each must leave both the position and the highlight as they were.
  navigator.HighLightHistoryMonth(13);
  navigator.GoToHistoryDateDate(2011, 5);
  navigator.GoToHistoryDateDate(2025, 5);
  EXPECT_EQ(navigator.PositionText(), "3/2024");
  EXPECT_EQ(navigator.HighlightedMonth(), 3);
  // Month 0 is accepted, unlike 13: it clears the highlight and sets the position's month to 0.
  navigator.HighLightHistoryMonth(0);
  EXPECT_EQ(navigator.HistoryPositionMonth, 0);
  EXPECT_EQ(navigator.HighlightedMonth(), 0);
}

TEST(HistoryNavigator, GoingToADateSelectsItsYearAndMonthOnce) {
  THistoryNavigator navigator = At(QDate(2024, 3, 15));
  // The year 2020 is entry 8, the same one that is clicked below. Without an asked month that
  // click falls back to January, since 2020 is a past year.
  navigator.GoToHistoryDateDate(2020, 7);
  EXPECT_EQ(navigator.PositionText(), "7/2020");
  // The asked month is used once; a later click starts in January again.
  navigator.YearSelect(8);
  EXPECT_EQ(navigator.PositionText(), "1/2020");
}

TEST(HistoryNavigator, MonthLabels) {
  EXPECT_EQ(THistoryNavigator::MonthLabel(11), "Now");
  EXPECT_EQ(THistoryNavigator::MonthLabel(6), "June");
  EXPECT_EQ(THistoryNavigator::MonthLabel(9), "Sept");
  // A number past the twelve months gives an empty label instead of failing.
  EXPECT_EQ(THistoryNavigator::MonthLabel(13), "");
}

}  // namespace
}  // namespace zr::social::page
