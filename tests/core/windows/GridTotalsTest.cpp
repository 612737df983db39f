// Column totals of a grid.
#include <gtest/gtest.h>

#include "core/windows/logic/GridTotals.h"

namespace zr::core::windows {
namespace {

// Comma for decimals and U+202F between groups, so reading and writing are both checked against
// separators that differ from the invariant ones.
settings::FormatSettings French() {
  settings::FormatSettings fs;
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = QChar(0x202F);  // narrow no-break space
  return fs;
}

TEST(GridTotals, ReadsSeparatorsAndBlanks) {
  const settings::FormatSettings en = settings::FormatSettings::Invariant();
  EXPECT_EQ(ReadGridNumber("1,234.5", en), 1234.5);
  EXPECT_EQ(ReadGridNumber(" 12 500 ", en), 12500);
  EXPECT_EQ(ReadGridNumber("-3", en), -3);
  EXPECT_FALSE(ReadGridNumber("", en).has_value());
  EXPECT_FALSE(ReadGridNumber("abc", en).has_value());
  // The whole text must be a number: a date is refused, not read as its leading 12.
  EXPECT_FALSE(ReadGridNumber("12/03/2024", en).has_value());
  EXPECT_EQ(ReadGridNumber(QString("1") + QChar(0x202F) + "234,5", French()), 1234.5);
  // U+00A0 is accepted between groups too, although the settings name U+202F.
  EXPECT_EQ(ReadGridNumber(QString("1") + QChar(0x00A0) + "234,5", French()), 1234.5);
}

TEST(GridTotals, FormatsWithGroupsAndOneDecimal) {
  const settings::FormatSettings en = settings::FormatSettings::Invariant();
  EXPECT_EQ(FormatTotal(0, en), "0.0");
  EXPECT_EQ(FormatTotal(999.94, en), "999.9");
  EXPECT_EQ(FormatTotal(1234567.26, en), "1,234,567.3");
  EXPECT_EQ(FormatTotal(-1500, en), "-1,500.0");
  EXPECT_EQ(FormatTotal(1234.5, French()), QString("1") + QChar(0x202F) + "234,5");
  // Halves go away from zero, as the script's "#,##0.0" pictures write them.
  EXPECT_EQ(FormatTotal(0.25, en), "0.3");
  // 2.25 and 0.25 are exact in binary, so these are true ties.
  EXPECT_EQ(FormatTotal(-2.25, en), "-2.3");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatTotal(-0.04, en), "0.0");
}

TEST(GridTotals, OneRowPerColumnThenRowCount) {
  // The last row has a single cell, so the columns beyond it must be treated as blank.
  const std::vector<QStringList> rows = {{"Transfer", "1,000.5", "2"},
                                         {"Recharge", " 2 000 ", ""},
                                         {"Withdrawal", "n/a", "3"},
                                         {"Short"}};
  const TGridTotals totals = ComputeGridTotals("PanelList", {"Operation", "Amount", "Count"}, rows,
                                               settings::FormatSettings::Invariant());
  EXPECT_EQ(totals.Caption, "PanelList");
  // One heading row, three columns and the row count.
  ASSERT_EQ(totals.Rows.size(), 5u);
  EXPECT_EQ(totals.Rows[0].Column, "Column");
  EXPECT_EQ(totals.Rows[0].Total, "Total");
  EXPECT_EQ(totals.Rows[1].Column, "Operation");
  EXPECT_EQ(totals.Rows[1].Total, "");  // no number in the column
  // 1,000.5 + 2,000; "n/a" and the missing cell add nothing.
  EXPECT_EQ(totals.Rows[2].Total, "3,000.5");
  EXPECT_EQ(totals.Rows[3].Total, "5.0");
  EXPECT_EQ(totals.Rows[4].Column, "Rows Count");
  // The short row counts as well, and the count is formatted like a total.
  EXPECT_EQ(totals.Rows[4].Total, "4.0");
}

}  // namespace
}  // namespace zr::core::windows
