// The suggestion lists' slots (first and later loads), the reading of their
// replies and the strip's header and steps.
#include <gtest/gtest.h>

#include <array>

#include "social/page/suggestions/SuggestionLists.h"

namespace zr::social::page::suggestions {
namespace {

const TSuggestionViewer kViewer{.UserIDRoot = 2002, .AccountID = 1002};

// Pads the given values with null strings up to seven slots; a longer list would be kept whole.
QStringList Slots7(std::initializer_list<QString> values) {
  QStringList list(values);
  while (list.size() < 7) list << QString();
  return list;
}

// An empty exclusion marks the first load, which asks for 50 suggestions. Later loads ask for 12
// people or 5 groups or pages and name those to leave out. The exclusion sits in slot 4 for people
// but in slot 2 for the other two, which also send the account.
TEST(SuggestionLists, SlotsOfFirstAndLaterLoads) {
  const struct {
    TSuggestionKind kind;
    QString exclusion;
    QStringList slotList;
  } cases[] = {
      {TSuggestionKind::People, "", Slots7({"2002", "0", "0", "1", "", "50"})},
      {TSuggestionKind::People, "31,32", Slots7({"2002", "0", "0", "1", "31,32", "12"})},
      {TSuggestionKind::Groups, "", Slots7({"2002", "1002", "", "50"})},
      {TSuggestionKind::Groups, "84,85", Slots7({"2002", "1002", "84,85", "5"})},
      {TSuggestionKind::Pages, "", Slots7({"2002", "1002", "", "50"})},
      {TSuggestionKind::Pages, "5010", Slots7({"2002", "1002", "5010", "5"})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuggestionSlots(c.kind, kViewer, c.exclusion), c.slotList)
        << int(c.kind) << " " << c.exclusion.toStdString();
}

TEST(SuggestionLists, ExclusionListKeepsOrderAndFullIdentifiers) {
  // The middle value is 2^32 + 101 and would turn into 101 if cut to 32 bits. The values are
  // unsorted, so sorting them would show as well.
  const std::array<qint64, 3> ids = {31, 4294967397, 7};
  EXPECT_EQ(ExclusionList(ids), "31,4294967397,7");
  EXPECT_EQ(ExclusionList({}), "");
}

// Three people; the third's picture identifier does not read, so the rows
// stop there while the count stays the server's.
core::Reply PeopleReply() {
  QStringList r(21);
  r[0] = "3";
  r[1] = "31`32`33`";
  r[2] = "2101`2102`2103`";
  r[7] = "1101`4294967397`1103`";
  r[10] = "2 relations`none`x`";
  r[13] = "9401`0`bad`";
  r[14] = "0`9402`0`";
  r[15] = "Ama Owusu`Kofi Mensah`Ngozi`";
  r[16] = "2`girl`1`";
  return core::Reply(r);
}

// An unreadable identifier ends the rows, while an unreadable gender only falls back to its
// default. Count can therefore exceed the number of rows, 3 against 2 here, and must not be used
// to index them.
TEST(SuggestionLists, PeopleRowsReadTheirColumnsAndStopAtABadIdentifier) {
  const auto read = ReadPeopleSuggestions(PeopleReply());
  EXPECT_EQ(read.Count, 3);
  ASSERT_EQ(read.Rows.size(), 2u);
  const TPersonSuggestion& first = read.Rows[0];
  EXPECT_EQ(first.ContactID, 31);
  EXPECT_EQ(first.ContactUserID, 2101);
  EXPECT_EQ(first.ContactAccountID, 1101);
  EXPECT_EQ(first.UserProfileImageID, 9401);
  EXPECT_EQ(first.Name, "Ama Owusu");
  EXPECT_EQ(first.InCommon, "In common: 2 relations");
  EXPECT_EQ(first.UserGender, 2);
  EXPECT_EQ(read.Rows[1].ContactAccountID, 4294967397);
  EXPECT_EQ(read.Rows[1].AccountProfileImageID, 9402);
  EXPECT_EQ(read.Rows[1].UserGender, 1);  // a bad gender keeps the default
}

// Both circle kinds share this layout except for slot 2, which holds descriptions for groups and
// the owners' user identifiers for pages. Slot 4 nests two separators: backticks close the rows,
// commas part the members within one.
core::Reply CircleReply(const QString& column2) {
  QStringList r(12);
  r[0] = "2";
  r[1] = "Wholesale buyers`Fresh Farm`";
  r[2] = column2;
  r[3] = "40`1`";
  r[4] = "2101,2102`2103`";
  r[5] = "84`5010`";
  r[6] = "7`0`";
  return core::Reply(r);
}

TEST(SuggestionLists, GroupAndPageRowsTakeTheirOwnCountersAndIdentifiers) {
  // Traders is no number, yet both rows are read: slot 2 is taken as an identifier for pages only.
  const auto groups =
      ReadCircleSuggestions(CircleReply("Traders`Growers`"), TSuggestionKind::Groups);
  ASSERT_EQ(groups.Rows.size(), 2u);
  EXPECT_EQ(groups.Rows[0].ID, 84);
  EXPECT_EQ(groups.Rows[0].Description, "Traders");
  EXPECT_EQ(groups.Rows[0].MemberCount, "40 member(s)");
  EXPECT_EQ(groups.Rows[0].ActionCount, "7 action(s)");
  EXPECT_EQ(groups.Rows[0].MembersList, "2101,2102");

  const auto pages = ReadCircleSuggestions(CircleReply("6005`6010`"), TSuggestionKind::Pages);
  ASSERT_EQ(pages.Rows.size(), 2u);
  EXPECT_EQ(pages.Rows[1].ID, 5010);
  EXPECT_EQ(pages.Rows[1].UserID, 6010);
  EXPECT_EQ(pages.Rows[1].MemberCount, "1 subscriber(s)");
  // A page whose picture owner does not read ends the rows there.
  EXPECT_EQ(ReadCircleSuggestions(CircleReply("6005`x`"), TSuggestionKind::Pages).Rows.size(), 1u);
}

TEST(SuggestionLists, ShortOrEmptyRepliesReadNoRowsPastTheirColumns) {
  // Three counts that promise the wrong number of rows: zero, 40 with a single identifier and no
  // further columns, and a negative one. None may lead to reading past the columns that came.
  EXPECT_TRUE(ReadPeopleSuggestions(core::Reply(QStringList{"0"})).Rows.empty());
  EXPECT_TRUE(ReadPeopleSuggestions(core::Reply(QStringList{"40", "31`"})).Rows.empty());
  EXPECT_TRUE(
      ReadCircleSuggestions(core::Reply(QStringList{"-3"}), TSuggestionKind::Groups).Rows.empty());
}

TEST(SuggestionLists, FirstDisplayCapsThePanelAndFeedsTheStripByFours) {
  // The cap is 12 for people and 5 for groups and pages, and it holds for the first display only.
  // A count below it, such as 3 pages, passes unchanged.
  EXPECT_EQ(PanelRows(TSuggestionKind::People, 40, true), 12);
  EXPECT_EQ(PanelRows(TSuggestionKind::Groups, 30, true), 5);
  EXPECT_EQ(PanelRows(TSuggestionKind::Pages, 3, true), 3);
  EXPECT_EQ(PanelRows(TSuggestionKind::People, 40, false), 40);
  int shown = 0;
  int steps = 0;
  // The loop ends only because each step adds cards. It goes 4, 8 and so on up to 28 in seven
  // steps, and the eighth adds the last two, stopping at 30 and not 32.
  while (shown < 30) {
    shown = StripCardsAfterStep(shown, 30);
    ++steps;
  }
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(StripCardsAfterStep(0, 0), 0);
}

// Zero takes the plural form like any count other than one, so the test is for exactly one and not
// for fewer than two.
TEST(SuggestionLists, StripHeaderIsSingularForOneSuggestionOnly) {
  const struct {
    TSuggestionKind kind;
    int count;
    const char* header;
  } cases[] = {
      {TSuggestionKind::People, 1, "Person you may know"},
      {TSuggestionKind::People, 40, "Peoples you may know"},
      {TSuggestionKind::Groups, 1, "Group suggestion"},
      {TSuggestionKind::Groups, 0, "Groups suggestion"},
      {TSuggestionKind::Pages, 1, "Page suggestion"},
      {TSuggestionKind::Pages, 2, "Pages suggestion"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripHeader(c.kind, c.count), c.header);
}

}  // namespace
}  // namespace zr::social::page::suggestions
