// A list's column table over a reply: formats under two regional settings,
// captions, keys, and values that are no numbers.
#include <gtest/gtest.h>

#include "wallet/common/ListColumns.h"

namespace zr::wallet {
namespace {

// Checks how a column table turns reply text into grid text, with no window and no simulator.
// FormatCell takes one cell at a time, under point and under comma settings. ReadListPage takes a
// whole reply, where a slot holds one column with a backtick after each value, and turns those
// columns into rows. In both, text that does not read as the column's number comes back as it was
// received.
settings::FormatSettings Comma() {
  settings::FormatSettings fs;
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  return fs;
}

TEST(ListColumns, EachFormatShowsItsCellAndKeepsWhatItCannotRead) {
  const TListColumn amount{2, "Amount", TCellFormat::Amount};
  const TListColumn settlement{9, "Settlement", TCellFormat::Settlement};
  // The cell's number counts into the captions from zero, so 3 shows "Cash Sponsor"; 9 and -1 fall
  // outside the four captions and show as received.
  const TListColumn category{
      11, "Category", TCellFormat::Caption, {"Credit", "", "", "Cash Sponsor"}};
  // The input "7,25" gives 7.3 or 7,3, so a comma reads as a decimal mark under both settings.
  // Halves round away from zero on the decimal digits: 2.675 must give 2.68, although the nearest
  // double lies just below 2.675.
  const struct {
    const TListColumn* column;
    const char* in;
    const char* point;
    const char* comma;
  } cases[] = {
      {&amount, "1500", "1,500.0", "1.500,0"},
      {&amount, "12500.50", "12,500.5", "12.500,5"},
      {&amount, "7,25", "7.3", "7,3"},
      {&amount, "n/a", "n/a", "n/a"},
      {&amount, "", "", ""},
      {&settlement, "3.14159", "3.14", "3,14"},
      {&settlement, "12.5", "12.5", "12,5"},
      {&settlement, "7", "7", "7"},
      {&settlement, "2.675", "2.68", "2,68"},
      {&settlement, "-1.005", "-1.01", "-1,01"},
      {&settlement, "abc", "abc", "abc"},
      {&category, "3", "Cash Sponsor", "Cash Sponsor"},
      {&category, "9", "9", "9"},
      {&category, "-1", "-1", "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatCell(*c.column, c.in, settings::FormatSettings::Invariant()), c.point) << c.in;
    EXPECT_EQ(FormatCell(*c.column, c.in, Comma()), c.comma) << c.in;
  }
}

TEST(ListColumns, RowsCarryTheirCellsInGridOrderAndTheirSixtyFourBitKey) {
  // The first number of a column is its reply slot, so Issuer from slot 3 comes first in the grid.
  // After the columns, 5 is the slot of the page count and 4 the slot of the row keys.
  const TListColumns columns{
      {{3, "Issuer"}, {1, "Name"}, {2, "Amount", TCellFormat::Amount}}, 5, 4};
  const core::Reply reply({"2", "Ali`Bob`", "10`x`", "Shop A`Shop B`", "5000000001`7`", "3"});
  const TListPage page = ReadListPage(columns, reply, settings::FormatSettings::Invariant());
  EXPECT_EQ(page.Pages, 3);
  ASSERT_EQ(page.Rows.size(), 2u);
  EXPECT_EQ(page.Rows[0].Cells, (QStringList{"Shop A", "Ali", "10.0"}));
  // This key is beyond the range of a 32-bit integer, so reading it through an int would lose it.
  EXPECT_EQ(page.Rows[0].Key, "5000000001");
  EXPECT_EQ(page.Rows[1].Cells, (QStringList{"Shop B", "Bob", "x"}));
  EXPECT_EQ(columns.Headers(), (QStringList{"Issuer", "Name", "Amount"}));
}

TEST(ListColumns, ARowCountBeyondTheColumnsReadsOnlyTheRowsHeld) {
  const TListColumns columns{{{1, "A"}, {2, "B"}}, 3};
  for (const char* rows : {"9", "-4", "x", ""}) {
    const TListPage page = ReadListPage(columns, core::Reply({rows, "a`b`", "c`d`", "x"}),
                                        settings::FormatSettings::Invariant());
    // The columns hold two values each, so a count of 9 may give two rows at most; the page slot
    // holds "x", which reads as 0 pages.
    EXPECT_LE(page.Rows.size(), 2u) << rows;
    EXPECT_EQ(page.Pages, 0) << rows;
  }
}

}  // namespace
}  // namespace zr::wallet
