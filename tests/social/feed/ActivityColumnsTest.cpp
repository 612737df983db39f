// The activity reply's split and the reading of one row: the actor's
// override, the guarded groups and a value that ends a row.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "social/feed/ActivityColumns.h"
#include "tests/social/feed/ActivityRows.h"

namespace zr::social::feed {
namespace {

using fixtures::ActivityColumnsOfRows;
using fixtures::ActivityReplySlots;
using fixtures::TRowCells;

// Checks how a reply is split into columns and how ReadActivityRow turns one row into a record.
// The fixtures build the columns from slot and text pairs, so a test names only the cells it cares
// about. Cells are read in a fixed order straight into the record: a bad value in a plain cell
// ends the row, and what was read before it stays. In a guarded group a bad value ends only that
// group and the row still counts as filled. The tests therefore check both Filled and what the
// record holds afterwards.
TEST(ActivityReply, ACountThatIsNoNumberFailsAndOneTooHighIsBoundedByTheColumns) {
  QStringList slotList = ActivityReplySlots({{}, {}});
  slotList[0] = QStringLiteral("many");
  EXPECT_FALSE(apps::neighbours::ReadActivityReply(core::Reply(slotList)));
  slotList[0] = QStringLiteral("40");
  const auto read = apps::neighbours::ReadActivityReply(core::Reply(slotList));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Rows, 2);
  for (int slot = 2; slot < kActivityColumnCount; ++slot) EXPECT_EQ(read->Columns[slot].size(), 2);
  slotList[0] = QStringLiteral("0");
  EXPECT_EQ(apps::neighbours::ReadActivityReply(core::Reply(slotList))->Rows, 0);
}

// A multiset keeps repeats, so a column copied twice fails as surely as one left out. The Genders
// step is passed over because its slot would otherwise enter the count as well. Slots 59 and 60
// arrive in the reply but must stay unread.
TEST(ActivityReply, TheCopyOrderReadsEveryColumnOnceButTheTwoUnused) {
  std::multiset<int> read;
  for (const TSlotCopy& copy : ActivityCopyOrder())
    if (copy.Kind != TSlotKind::Genders) read.insert(copy.Slot);
  for (int slot = 2; slot <= 58; ++slot) EXPECT_EQ(read.count(slot), 1u) << slot;
  EXPECT_EQ(read.count(59) + read.count(60), 0u);
}

TEST(ActivityReply, AnActorOverrideABadRowAndABadGuardedValue) {
  const TActivityColumns columns = ActivityColumnsOfRows({
      {{2, "9"},
       {3, "1001"},
       {4, "2001"},
       {19, "2001"},
       {25, "Own"},
       {34, "44"},
       {35, "501"},
       {36, "502"},
       {37, "Ann"},
       {38, "3003"}},
      {{2, "7"}, {6, "x"}},
      {{2, "5"}, {41, "x"}, {45, "2101"}, {51, "12.5"}, {16, "5,9,12"}},
  });
  TActivityRecord first;
  ASSERT_TRUE(ReadActivityRow(columns, 0, first).Filled);
  // Slot 34 holds an actor, so 44 replaces user 2001, and slots 35 to 38 supply the pictures, name
  // and account instead of the row's own.
  EXPECT_EQ(first.UserID, 44);
  EXPECT_EQ(first.UserIDLeft, 44);
  EXPECT_EQ(first.AccountID, 3003);
  EXPECT_EQ(first.UserProfileImageIDLeft, 501);
  EXPECT_EQ(first.UserProfileImageIDLeftAccount, 502);
  EXPECT_EQ(first.AccountHolderNameLeft, "Ann");

  TActivityRecord second;
  const TActivityRowRead refused = ReadActivityRow(columns, 1, second);
  EXPECT_FALSE(refused.Filled);
  EXPECT_EQ(refused.Error, "'x' is not a valid integer value");
  // Slot 2 is read before the bad slot 6, so the refused row has already left 7 in the record. A
  // caller must go by Filled and not by whether the record looks empty.
  EXPECT_EQ(second.NEng, 7);

  TActivityRecord third;
  ASSERT_TRUE(ReadActivityRow(columns, 2, third).Filled);
  EXPECT_EQ(third.UserGenderLeft, 1);
  EXPECT_EQ(third.UserGenderRight, 1);
  // The bad slot 41 keeps the later cells out: 2101 and 12.5 were sent, but page user and cost
  // stay 0. The row is filled all the same, and slot 16 outside the group is read.
  EXPECT_EQ(third.UserIDPage, 0);
  EXPECT_EQ(third.ProdCost, 0);
  EXPECT_EQ(third.UsersIDs, "5,9,12");
  EXPECT_EQ(third.UsersIDsList, (QStringList{"5", "9", "12"}));
}

TEST(ActivityReply, EachCellKindAndGuard) {
  struct Case {
    const char* name;
    TRowCells cells;
    bool filled;
    // Runs for refused rows as well, to check what was stored before the reading stopped.
    std::function<bool(const TActivityRecord&)> holds;
  };
  // Some cases come in pairs that differ in the guard alone: a bad slot 44 is harmless until slot
  // 32 names a group, and slot 39 until slot 34 names an actor. The wide numbers show the widths:
  // 3000000000 is refused as a type but kept whole in NEng, 4294967297 is 2 to the power 32 plus 1
  // and leaves height 1, 65537 leaves visibility 1, and 4294967298 leaves 2 pictures. "1,2,,3"
  // loses its empty entry and is turned round.
  const std::vector<Case> cases = {
      {"a bad device is skipped alone",
       {{57, "x"}, {58, "*1#"}},
       true,
       [](const auto& r) { return r.MediaDevice == 0 && r.ItemUssdLink == "*1#"; }},
      {"a bad member flag ends the group before the genders",
       {{43, "x"}, {45, "9"}},
       true,
       [](const auto& r) { return r.UserGenderLeft == 0 && r.UserIDPage == 0; }},
      {"an empty cost keeps it and the group goes on",
       {{51, ""}, {52, "XAF"}},
       true,
       [](const auto& r) { return r.ProdCost == 0 && r.ProdCurrency == "XAF"; }},
      {"a bad cost ends the group",
       {{50, "Tea"}, {51, "abc"}, {52, "XAF"}},
       true,
       [](const auto& r) { return r.ProdDesignation == "Tea" && r.ProdCurrency.isEmpty(); }},
      {"a group's visibility is not read outside a group",
       {{44, "x"}},
       true,
       [](const auto&) { return true; }},
      {"a group's visibility is read in a group",
       {{32, "81"}, {44, "x"}},
       false,
       [](const auto& r) { return r.GroupID == 81; }},
      {"the actor's cells are not read without an actor",
       {{39, "x"}},
       true,
       [](const auto&) { return true; }},
      {"the actor's cells are read with one",
       {{34, "44"}, {39, "x"}},
       false,
       [](const auto& r) { return r.UserID == 44; }},
      {"a type past 32 bits ends the row",
       {{6, "3000000000"}},
       false,
       [](const auto&) { return true; }},
      {"heights keep their low 32 bits",
       {{56, "4294967297"}},
       true,
       [](const auto& r) { return r.T4Height == 1; }},
      {"visibility keeps its low 16 bits",
       {{40, "65537"}},
       true,
       [](const auto& r) { return r.Visibility == 1; }},
      {"an identifier past 32 bits stays whole",
       {{2, "3000000000"}, {8, "4294967298"}},
       true,
       [](const auto& r) { return r.NEng == 3000000000LL && r.NBImages == 2; }},
      {"an empty number ends the row", {{17, ""}}, false, [](const auto&) { return true; }},
      {"order pictures are kept last first",
       {{49, "1,2,,3"}},
       true,
       [](const auto& r) { return r.ProductOrderImages == "3,2,1"; }},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps values of the case before from passing a check.
    TActivityRecord record;
    EXPECT_EQ(ReadActivityRow(ActivityColumnsOfRows({c.cells}), 0, record).Filled, c.filled)
        << c.name;
    EXPECT_TRUE(c.holds(record)) << c.name;
  }
}

}  // namespace
}  // namespace zr::social::feed
