// The groups panel's rows and the group header.
#include <gtest/gtest.h>

#include "social/page/panels/GroupPanel.h"

using namespace zr::social::page::panels;

namespace {

// The header reply as stored: line-0 values and one line per member.
std::vector<QStringList> Header(const QString& founders, const QString& board,
                                const QString& others, int lines, const QString& member = "1",
                                const QString& type = "1") {
  std::vector<QStringList> f(33, QStringList(lines));
  // Each of the three category cells is a pair: how many members of that category are sent as
  // lines, then its total.
  f[1][0] = founders;
  f[2][0] = board;
  f[3][0] = others;
  for (int i = 0; i < lines; ++i) {
    f[5][i] = QString::number(1100 + i);
    f[6][i] = QString::number(2100 + i);
    f[10][i] = QString::number(900 + i);
    f[11][i] = "0";
    f[12][i] = QStringLiteral("Member %1").arg(i);
  }
  f[13][0] = "Wholesale buyers";
  f[14][0] = "Buyers of cases";
  f[15][0] = member;
  f[16][0] = type;
  f[17][0] = "2026-01-05";
  f[18][0] = "2";
  return f;
}

}  // namespace

TEST(GroupPanel, RowTitleNamesTheTypeOrTheNameAlone) {
  std::vector<QStringList> f(26);
  f[1] = {"81", "82", "x"};
  f[2] = {"Wholesale buyers", "Board", "Broken"};
  f[4] = {"1", "7", "0"};
  // Column 1 is the identifier, 2 the name and 4 the type. Type 1 adds "(Closed)" to the title,
  // while type 7 has no word and leaves the name alone. The identifier "x" makes the third row
  // incomplete without dropping it.
  const auto rows = ReadGroupRows(f, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].GroupID, 81);
  EXPECT_EQ(rows[0].Title, "Wholesale buyers (Closed)");
  EXPECT_EQ(rows[1].Title, "Board");
  EXPECT_FALSE(rows[2].Complete);  // kept, the loop goes on
}

TEST(GroupPanel, HeaderCountsPicturesAcrossCategories) {
  const auto header = ReadGroupHeader(Header("3,3", "2,12", "5,40", 10), 10);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->Title, "Wholesale buyers (Closed)");
  EXPECT_EQ(header->LaunchDate, "Launched date : 2026-01-05");
  EXPECT_TRUE(header->Member);
  // The shown counts 3, 2 and 5 add up to the ten lines.
  ASSERT_EQ(header->Members.size(), 10u);
  EXPECT_EQ(header->Categories[0].Remains, "List");
  // The remains are the total less nine, not less the members shown: 12 gives +3 and 40 gives +31.
  // A total of 3 leaves nothing over and reads "List".
  EXPECT_EQ(header->Categories[1].Remains, "+3");
  EXPECT_EQ(header->Categories[2].Remains, "+31");
  // The board starts on the line after the last founder.
  EXPECT_EQ(header->Members[3].Category, 1);
  EXPECT_EQ(header->Members[3].ZRUserHeader.UserID, 2103);
  EXPECT_EQ(header->Members[0].Picture, (TTilePicture{2100, 2, 900, 2}));
  EXPECT_EQ(header->Members[1].Picture.Placeholder, 1);  // empty gender
}

TEST(GroupPanel, HeaderNeverBuildsMoreThan31PicturesNorPastTheLines) {
  // The three categories ask for 60 pictures and 60 lines are there, so only the cap of 31 can
  // stop the reading.
  auto many = ReadGroupHeader(Header("20,20", "20,20", "20,20", 60), 60);
  ASSERT_TRUE(many);
  EXPECT_EQ(many->Members.size(), 31u);
  // A shown count above the lines sent stops at the lines.
  auto few = ReadGroupHeader(Header("9,9", "0,0", "0,0", 2), 2);
  ASSERT_TRUE(few);
  EXPECT_EQ(few->Members.size(), 2u);
}

TEST(GroupPanel, HeaderOfANonMemberAndOfUnreadableValues) {
  const auto outsider = ReadGroupHeader(Header("1,1", "0,0", "0,0", 1, "0", "9"), 1);
  ASSERT_TRUE(outsider);
  EXPECT_FALSE(outsider->Member);
  // Type 9 has no word, so the title is the bare name.
  EXPECT_EQ(outsider->Title, "Wholesale buyers");
  // The reply still carries a date in column 17, yet this header shows none.
  EXPECT_TRUE(outsider->LaunchDate.isEmpty());
  // A category cell that is no pair of numbers fails the whole header, unlike a bad group row,
  // which is kept as incomplete.
  EXPECT_FALSE(ReadGroupHeader(Header("x", "0,0", "0,0", 1), 1));
  EXPECT_FALSE(ReadGroupHeader({}, 0));
}
