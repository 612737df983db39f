// The linked accounts' slots, the list reader that drops the passwords and
// the notification matching.
#include <gtest/gtest.h>

#include "social/page/links/AccountLinks.h"

namespace zr::social::page::links {
namespace {

QStringList Padded(QStringList values, int count) {
  while (values.size() < count) values << QString();
  return values;
}

TEST(AccountLinks, SlotsOfEveryRequest) {
  const std::vector<TLinkRow> rows = {{11, 5010, 6010, "Fresh Farm"},
                                      {12, 4294967397, 6020, "City Bakery"}};
  EXPECT_EQ(LinksListSlots({1001, 2001, 2001}), Padded({"1001", "2001", "2001"}, 11));
  EXPECT_EQ(LinkAddSlots({1001, 2001, 5030, 6030, "1"}),
            Padded({"1001", "2001", "5030", "6030", "1"}, 7));
  EXPECT_EQ(LinkDeleteSlots(11), Padded({"11"}, 3));
  EXPECT_EQ(LinksNotifsSlots(rows, 2001), Padded({"5010,4294967397", "6010,6020", "2001"}, 12));
  EXPECT_EQ(LinksNotifsSlots({}, 2001), Padded({"", "", "2001"}, 12));
}

TEST(AccountLinks, OnlyTypeOneCanBeLinked) {
  for (const char* type : {"0", "", "2", " 1", "1 "}) EXPECT_FALSE(Linkable(type)) << type;
  EXPECT_TRUE(Linkable("1"));
}

// Columns 4 and 5 carry the linked account's login and password.
core::Reply ListReply(const QString& count, const QString& users) {
  return core::Reply({count, "11`12`13`", "5010`5020`5030`", users, "farm`bakery`mill`",
                      "pw-farm`pw-bakery`pw-mill`", "Fresh Farm`City Bakery`Mill`", "1`1`1`"});
}

TEST(AccountLinks, ListRowsKeepIdentifiersAndNameOnly) {
  const auto rows = ReadLinksList(ListReply("3", "6010`4294967397`6030`"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].NEng, 11);
  EXPECT_EQ(rows[0].AccountIDLink, 5010);
  EXPECT_EQ(rows[0].UserIDLink, 6010);
  EXPECT_EQ(rows[0].Name, "Fresh Farm");
  EXPECT_EQ(rows[1].UserIDLink, 4294967397);
  for (const TLinkRow& row : rows) EXPECT_FALSE(row.Name.startsWith("pw-"));
}

TEST(AccountLinks, ListRowsStopAtABadIdentifierOrTheHeldRows) {
  const struct {
    QString count;
    QString users;
    std::size_t rows;
  } cases[] = {
      {"3", "6010`x`6030`", 1},      // the second user does not read
      {"99", "6010`6020`6030`", 3},  // more claimed than held
      {"2", "6010`6020`6030`", 2},   // fewer claimed than held
      {"-1", "6010`6020`6030`", 0},  // no count
      {"two", "6010`6020`6030`", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadLinksList(ListReply(c.count, c.users)).size(), c.rows)
        << c.count.toStdString() << " " << c.users.toStdString();
  EXPECT_TRUE(ReadLinksList(core::Reply()).empty());
}

TEST(AccountLinks, NotificationsGoToTheRowOfTheirAccountByPosition) {
  const std::vector<TLinkRow> rows = {{11, 5010, 6010, "Fresh Farm"}, {12, 5020, 6020, "City"}};
  const struct {
    QString accounts;
    QString texts;
    std::vector<QStringList> expected;
  } cases[] = {
      {"5010,5010,5010", "a,b,c", {{"a", "b", "c"}, {}}},
      {"5020,5010", "x,y", {{"y"}, {"x"}}},
      // An empty item keeps its place.
      {"5010,,5020", "x,y,z", {{"x"}, {"z"}}},
      // Texts beyond the accounts, and accounts beyond the texts, pair with nothing.
      {"5010", "a,b", {{"a"}, {}}},
      {"5010,5020", "a", {{"a"}, {}}},
      // The whole 64 bits compare: 2^32 + 5010 is not 5010.
      {"4294972306,abc,5020", "a,b,c", {{}, {"c"}}},
      {"", "", {{}, {}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadLinksNotifs(core::Reply({c.accounts, c.texts}), rows), c.expected)
        << c.accounts.toStdString() << " / " << c.texts.toStdString();
}

}  // namespace
}  // namespace zr::social::page::links
