// The access codes' slots and grid rows.
#include <gtest/gtest.h>

#include "apps/codes/CodeRequests.h"

namespace zr::apps {
namespace {

// A reply of three codes, each column ending every value with a backquote. Types and active flags
// are left to the caller, so a test can spoil one row and keep the rest readable.
QStringList CodesReply(const QString& types, const QString& active) {
  QStringList s(20, QString());
  s[0] = "3";
  s[1] = "7001`7003`7009`";
  s[2] = "*801#`*803#`*809#`";
  s[3] = "Care`Vote`Odd`";
  s[4] = types;
  s[5] = "31/12/2030`30/06/2026`01/01/2025`";
  s[6] = "0`1`0`";
  s[7] = "237`237`237`";
  s[8] = active;
  s[19] = "3";
  return s;
}

TEST(CodeRequests, SlotsCarryTheFilterAndTheBlock) {
  const QStringList list = CodesListSlots(1001, AllCodes, -1);
  EXPECT_EQ(list.size(), 22);
  EXPECT_EQ(list[0], "1001");
  // AllCodes goes out as 0, which sets no type filter. VoteCodes goes out as 3.
  EXPECT_EQ(list[1], "0");
  EXPECT_EQ(list[12], "-1");
  const QStringList del = CodeDeleteSlots(7003, VoteCodes);
  EXPECT_EQ(del.size(), 12);
  EXPECT_EQ(del[0], "7003");
  EXPECT_EQ(del[1], "3");
}

TEST(CodeRequests, RowsShowTypesAndFlagsAndStopAtAForeignValue) {
  const auto rows = CodesGridRows(ReadCodesList(core::Reply(CodesReply("1`3`2`", "1`0`1`"))));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Key, "7003");
  EXPECT_EQ(rows[1].Cells,
            (QStringList{"*803#", "237", "30/06/2026", "False", "Votes", "True", "Vote"}));
  // Type 2 is accepted but has no label, so the row stays with an empty cell. A type such as 4
  // ends the list instead.
  EXPECT_EQ(rows[2].Cells[4], "");
  struct Case {
    QString types, active;
    size_t rows;
  };
  // Rows before the foreign value are kept: type 4 in the second row leaves 1, type -1 or an
  // active flag of 2 in the third leaves 2, and x in the first leaves none.
  for (const Case& c : {Case{"1`4`1`", "1`1`1`", 1}, Case{"1`3`-1`", "1`1`1`", 2},
                        Case{"1`3`1`", "1`1`2`", 2}, Case{"x`3`1`", "1`1`1`", 0}})
    EXPECT_EQ(CodesGridRows(ReadCodesList(core::Reply(CodesReply(c.types, c.active)))).size(),
              c.rows)
        << c.types.toStdString() << " " << c.active.toStdString();
}

}  // namespace
}  // namespace zr::apps
