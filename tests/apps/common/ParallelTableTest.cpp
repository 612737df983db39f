// The parallel table and the pager convention.
#include <gtest/gtest.h>

#include "apps/common/ItemCatalogue.h"
#include "apps/common/ItemEntries.h"
#include "apps/common/PagerReader.h"
#include "apps/common/ParallelTable.h"

namespace zr::apps {
namespace {

// Column positions, which must keep the order of the titles given in Filled.
enum { Names, Codes, Notes };

TParallelTable Filled() {
  TParallelTable table({"Names", "Codes", "Notes"});
  table.SetColumn(Names, {"a", "b", "c"});
  table.SetColumn(Codes, {"1", "2", "3"});
  table.SetColumn(Notes, {"x"});  // shorter than the rows
  return table;
}

TEST(ParallelTable, ShortColumnsAreSkippedNeverIndexedPastTheirEnd) {
  TParallelTable table = Filled();
  // Names and Codes trade rows 0 and 2. Notes has no row 2 and is left as it is, so its x now
  // stands beside c.
  table.Swap(0, 2);
  EXPECT_EQ(table.Column(Names), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(table.Column(Notes), QStringList{"x"});
  // A write past the end of a column is dropped and does not make the column longer.
  table.Write(Notes, 2, "y");
  EXPECT_EQ(table.Column(Notes), QStringList{"x"});
  EXPECT_EQ(table.Entry(Notes, 2), "");
  EXPECT_EQ(table.Entry(Notes, -1), "");
  // Row 1 goes from the two full columns: the codes were 3, 2, 1 after the swap and become 3, 1.
  // Notes ends before that row and keeps its entry.
  table.Remove(1);
  EXPECT_EQ(table.Column(Codes), (QStringList{"3", "1"}));
  EXPECT_EQ(table.Column(Notes), QStringList{"x"});
  // Row 0 exists in Notes too, so this time its one entry goes with the others.
  table.Remove(0);
  EXPECT_TRUE(table.Column(Notes).isEmpty());
  // A negative row changes nothing in any column.
  table.Swap(-1, 0);
  table.Remove(-1);
  EXPECT_EQ(table.Column(Names), QStringList{"a"});
}

TEST(ParallelTable, AppendLandsAtTheSameRowInEveryColumn) {
  TParallelTable table = Filled();
  // Two values for three columns. Notes is first filled up from one entry to three, then gets an
  // empty fourth for the value not given, so the new row is at index 3 everywhere.
  table.Append({"d", "4"});
  EXPECT_EQ(table.Column(Names).size(), 4);
  EXPECT_EQ(table.Column(Notes), (QStringList{"x", "", "", ""}));
  EXPECT_EQ(table.ColumnIndex("Codes"), Codes);
  EXPECT_EQ(table.ColumnIndex("Nope"), -1);
  table.Clear();
  EXPECT_EQ(table.Size(Names), 0);
}

TEST(ParallelTable, LookupCaseRules) {
  struct Case {
    QString stored, sought;
    TCaseRule rule;
    bool found;
  };
  // AnyCase also matches accented letters, AsciiCase just the plain ones from a to z. The last
  // case shows that a common beginning is not a match.
  const Case cases[] = {
      {"Menu", "menu", TCaseRule::Exact, false},  {"Menu", "MENU", TCaseRule::AnyCase, true},
      {"été", "ÉTÉ", TCaseRule::AnyCase, true},   {"été", "ÉTÉ", TCaseRule::AsciiCase, false},
      {"ETE", "ete", TCaseRule::AsciiCase, true}, {"ab", "abc", TCaseRule::AsciiCase, false},
  };
  for (const Case& c : cases) {
    TParallelTable table({"Only"});
    table.SetColumn(0, {"other", c.stored});
    // Row 0 holds another text, so a match has to answer 1, and a miss -1.
    EXPECT_EQ(table.Lookup(0, c.sought, c.rule), c.found ? 1 : -1) << c.sought.toStdString();
  }
}

TEST(ItemCatalogue, NamesOfChosenIdentifiers) {
  TItemCatalogue catalogue;
  catalogue.Load({"5", "6", "7"}, {"Five", "Six"});  // one name short
  // 7 has an id but no name and 9 is not in the catalogue; both read as None. The answers keep the
  // order in which the ids were asked.
  EXPECT_EQ(catalogue.NamesOf({"6", "9", "7", "5"}), (QStringList{"Six", "None", "None", "Five"}));
  catalogue.InsertNone();
  // The entry put in front moves 6 from position 1 to 2. Positions outside the catalogue read as
  // id 0 and name None.
  EXPECT_EQ(catalogue.PositionOf("6"), 2);
  EXPECT_EQ(catalogue.IDAt(9), "0");
  EXPECT_EQ(catalogue.NameAt(-1), "None");
  // 1, 2 and 4 are taken and x is no number, so 3 is the first gap.
  EXPECT_EQ(SmallestFreeIdentifier({"2", "1", "x", "4"}), "3");
  // The match is on the exact text 0, so 00 and the empty text stay as they are.
  EXPECT_EQ(ZeroShownAsNone({"0", "00", ""}), (QStringList{"None", "00", ""}));
}

core::Reply Paged(const QString& rows, const QString& pages, const QString& column) {
  QStringList slotList(20, QString());
  slotList[kPagerRowsSlot] = rows;
  slotList[kPagerPagesSlot] = pages;
  slotList[3] = column;
  return core::Reply(slotList);
}

TEST(PagerReader, ColumnsSplitByTheRowCount) {
  const TPagedReply paged = ReadPagedReply(Paged("2", "7", "a`b`"), {3});
  EXPECT_EQ(paged.Rows, 2);
  EXPECT_EQ(paged.Pages, 7);
  // The last backquote ends b and does not begin a third, empty value.
  EXPECT_EQ(paged.Columns[0], (QStringList{"a", "b"}));
  // A count past what the column holds reads the rows it holds; no number, none.
  EXPECT_EQ(ReadPagedReply(Paged("900000", "1", "a`"), {3}).Rows, 1);
  EXPECT_EQ(ReadPagedReply(Paged("x", "y", "a`"), {3}).Rows, 0);
  // Negative counts read as 0.
  EXPECT_EQ(ReadPagedReply(Paged("-3", "-1", ""), {3}).Pages, 0);
  QStringList slotList;
  SetPagerBlock(slotList, -1);
  // The empty list has to grow to 13 slots before the block can be put at index 12.
  EXPECT_EQ(slotList.size(), 13);
  EXPECT_EQ(slotList[kPagerBlockSlot], "-1");
}

// Every column unpacked as the classic split does, the row count bounded by
// the longest column, never an index past a column.
TEST(PagerReader, ColumnsOfUnequalLengthKeepEveryRow) {
  // Short columns are filled up with empty cells, but one without a backquote, such as "same",
  // repeats its text in every row. The huge count comes down to 1, the most that a column holds:
  // in the third column the backquote ends 711, and XXX is left out.
  const struct {
    QString Rows;
    QStringList Columns;
    int Kept;
    std::vector<QStringList> Cells;
  } cases[] = {
      {"3", {"a`b`c`", ""}, 3, {{"a", "b", "c"}, {"", "", ""}}},
      {"3", {"a`b`c`", "x`"}, 3, {{"a", "b", "c"}, {"x", "", ""}}},
      {"2", {"a`b`", "same"}, 2, {{"a", "b"}, {"same", "same"}}},
      {"30000300", {"0", "0", "711`XXX"}, 1, {{"0"}, {"0"}, {"711"}}},
      {"5", {"only", "one"}, 1, {{"only"}, {"one"}}},
      {"-2", {"a`"}, 0, {{}}},
  };
  for (const auto& c : cases) {
    QStringList slotList(20);
    slotList[0] = c.Rows;
    std::vector<int> columnSlots;
    for (int i = 0; i < c.Columns.size(); ++i) {
      slotList[1 + i] = c.Columns[i];
      columnSlots.push_back(1 + i);
    }
    const TPagedReply paged = ReadPagedReply(core::Reply(slotList), columnSlots);
    EXPECT_EQ(paged.Rows, c.Kept) << c.Rows.toStdString();
    EXPECT_EQ(paged.Columns, c.Cells) << c.Rows.toStdString();
  }
}

TEST(PagerReader, FirstLoadsAndPageClicks) {
  EXPECT_EQ(PagerText(3, 12, false), "3 / 12 Pages.");
  EXPECT_EQ(PagerText(3, 12, true), "3 / 12 Pages. Loading...");
  // A first load goes by the page count: one page hides the pager, five show it at page 1,
  // although the third argument is 4 both times. The reply to a click on page 4 stays on that
  // page.
  const TPagerState single = PagerAfterReply(kFirstLoadBlock, 1, 4, true);
  EXPECT_FALSE(single.Visible);
  const TPagerState many = PagerAfterReply(kFirstLoadBlock, 5, 4, false);
  EXPECT_TRUE(many.Visible);
  EXPECT_EQ(many.PageIndex, 1);
  EXPECT_EQ(many.Text, "1 / 5 Pages.");
  const TPagerState clicked = PagerAfterReply(4, 5, 4, true);
  EXPECT_TRUE(clicked.Visible);
  EXPECT_EQ(clicked.Text, "4 / 5 Pages.");
}

}  // namespace
}  // namespace zr::apps
