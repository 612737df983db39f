// Tickets, their votes, match events and competitions without windows: the
// slots sent and the rows read back.
#include <gtest/gtest.h>

#include "votes/competitions/CompetitionRequests.h"
#include "votes/competitions/MatchEventsRequests.h"
#include "votes/competitions/TicketRequests.h"

namespace zr::votes {
namespace {

// A paged reply of `rows` rows over columns 1..last, each cell "c<col>r<row>".
QStringList PagedReply(int rows, int last, int pages = 1) {
  // Slot 19 takes the page count, so there are at least 20 slots even when the columns end
  // earlier: 16 columns still give 20 slots, 23 columns give 24.
  QStringList r(std::max(last + 1, 20));
  r[0] = QString::number(rows);
  r[19] = QString::number(pages);
  for (int c = 1; c <= last; ++c) {
    // Slot 19 is taken by the page count. Appending cells to it would turn "1" into "1c19r0`",
    // which is no number any more.
    if (c == 19) continue;
    // The last cell ends in a backquote too: two rows make column 1 "c1r0`c1r1`".
    for (int row = 0; row < rows; ++row) r[c] += QStringLiteral("c%1r%2`").arg(c).arg(row);
  }
  return r;
}

// Code columns hold valid codes.
QStringList TicketReply(int rows) {
  QStringList r = PagedReply(rows, 23);
  // The generic cells, such as "c8r0", are no codes and are replaced as a whole. One "0`" for each
  // row keeps these columns as long as the others: three rows give "0`0`0`".
  for (int c : {6, 8, 9, 10, 11, 12}) r[c] = QString("0`").repeated(rows);
  r[23] = QString("2`").repeated(rows);
  return r;
}

TEST(TicketRequests, ListSlotsCarryEveryFilter) {
  TTicketsFilter f;
  f.AccountID = 1001;
  f.VoteID = "5301";
  f.TicketID = "T5";
  f.From = {2024, 3, 1};
  f.To = {2024, 3, 15};
  f.Schedule = 2;
  f.Status = 7;
  f.GateWay = 1;
  f.WithBetsOnly = false;
  f.Phone = "699";
  // The slots not assigned below stay null strings, which Qt compares equal to empty ones. The
  // comparison therefore also requires slots 10, 11 and 13 to 21 to be empty.
  QStringList expected(22);
  expected[0] = "1001";
  expected[1] = "5301";
  expected[2] = "T5";
  // Dates go out day first and without leading zeros, so March 1st is "1/3/2024".
  expected[3] = "1/3/2024";
  expected[4] = "15/3/2024";
  expected[5] = "2";
  expected[6] = "7";
  expected[7] = "1";
  // A false flag is sent as "0" and not left empty.
  expected[8] = "0";
  expected[9] = "699";
  expected[12] = "-1";
  EXPECT_EQ(TicketsListSlots(f, -1), expected);
  EXPECT_EQ(ScheduleEntries()[3], "Exired");
  EXPECT_EQ(TicketStatusEntries()[7], "Win-Not Settled");
}

TEST(TicketRequests, CodesAreShownAsTextsAndABadOneEndsTheRows) {
  QStringList r = TicketReply(3);
  r[8] = "1`0`0`";
  // Codes 2 and 0 have the texts "Skipped" and "Pending", but 7 has none. The third row is
  // therefore dropped, and two of the three rows remain.
  r[23] = "2`0`7`";
  const auto list = ReadTicketsList(core::Reply(r));
  ASSERT_TRUE(list);
  const auto rows = TicketsRows(*list);
  ASSERT_EQ(rows.size(), 2u);
  // Column 1 becomes the row's key and not a cell, so the cells begin with column 2.
  EXPECT_EQ(rows[0].Key, "c1r0");
  EXPECT_EQ(rows[0].Cells[0], "c2r0");
  EXPECT_EQ(rows[0].Cells[10], "True");
  EXPECT_EQ(rows[0].Cells[13], "Ussd");
  EXPECT_EQ(rows[0].Cells[19], "Skipped");
  EXPECT_EQ(rows[1].Cells[19], "Pending");
}

TEST(TicketRequests, CountsThatAreNoNumbersReadNothing) {
  QStringList r = TicketReply(1);
  // The page count in slot 19 must convert to a number, or the list is refused although its rows
  // are intact.
  r[19] = "many";
  EXPECT_FALSE(ReadTicketsList(core::Reply(r)));
  r = TicketReply(1);
  r[0] = "";
  EXPECT_FALSE(ReadTicketDetails(core::Reply(r)));
  // A single slot gives a row count but has no slot 19 to read, and this too yields no result.
  EXPECT_FALSE(ReadMatchEvents(core::Reply(QStringList{"1"})));
}

TEST(TicketRequests, DetailsKeepTheVoteAndMatchOfEachRow) {
  QStringList r = PagedReply(2, 21);
  // The second row has code 1 in these three columns, which is where its "True" further down comes
  // from.
  for (int c : {16, 17, 18}) r[c] = "0`1`";
  const auto list = ReadTicketDetails(core::Reply(r));
  ASSERT_TRUE(list);
  const auto rows = TicketDetailsRows(*list);
  ASSERT_EQ(rows.size(), 2u);
  // The second row is checked because a reader that took the first cell for every row would still
  // pass on row 0.
  EXPECT_EQ(rows[1].Row.Key, "c1r1");
  EXPECT_EQ(rows[1].MatchID, "c20r1");
  EXPECT_EQ(rows[1].Row.Cells[4], "c9r1");
  EXPECT_EQ(rows[1].Row.Cells[14], "True");
  // The last argument goes to slot 12, as in the ticket list and the match events.
  EXPECT_EQ(TicketDetailsSlots(1001, 555, 0)[12], "0");
}

TEST(TicketRequests, TheUpdateReadsOnlyAnOkReplyAndSendsTheFourEditableBoxes) {
  // The flags alternate so that a shift by one slot is noticed: slots 1, 3 and 5 are set, slots 2,
  // 4, 6 and 7 are clear, and slot 8 holds the label.
  const auto state =
      ReadTicketState(core::Reply({"OK", "1", "0", "1", "0", "1", "0", "0", "A-17"}));
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->Win && state->Settled && state->Disabled);
  EXPECT_FALSE(state->Loose || state->Archived || state->Refund || state->Completed);
  EXPECT_EQ(state->Label, "A-17");
  // The first slot decides: without "OK" the flag that follows is not read into a state.
  EXPECT_FALSE(ReadTicketState(core::Reply({"NO", "1"})));
  EXPECT_EQ(TicketLoadSlots(555, 1001), QStringList({"555", "1001", "", ""}));
  TTicketState s = *state;
  s.Disabled = false;
  s.Refund = true;
  // Win and Settled are still true in this state, yet slots 1 to 3 hold "0", so they are not sent.
  // The "1" in slot 4 is the refund set above.
  EXPECT_EQ(TicketSaveSlots(555, s),
            QStringList({"555", "0", "0", "0", "1", "", "", "", "", "", ""}));
}

TEST(MatchEvents, RowsShowTheirColumnsInGridOrder) {
  const auto events = ReadMatchEvents(core::Reply(PagedReply(1, 16)));
  ASSERT_TRUE(events);
  const auto rows = MatchEventsRows(*events);
  ASSERT_EQ(rows.size(), 1u);
  // The grid has its own order and leaves columns out: it starts with column 9, shows column 1
  // next to last, and omits 7, 10, 11 and 13 to 16.
  EXPECT_EQ(rows[0].Cells,
            QStringList({"c9r0", "c2r0", "c5r0", "c6r0", "c8r0", "c12r0", "c3r0", "c1r0", "c4r0"}));
  const QStringList s = MatchEventsSlots(1001, 4455, 0);
  EXPECT_EQ(s.size(), 22);
  EXPECT_EQ(s[0], "1001");
  EXPECT_EQ(s[1], "4455");
  EXPECT_EQ(s[12], "0");
}

TEST(Competitions, LoadAndSaveSlots) {
  EXPECT_EQ(CompetitionsLoadSlots(5301, 1001, 15),
            QStringList({"5301", "1001", "15", "", "", "", "", "", "", "", "", ""}));
  TPickList selected;
  selected.Append("Cup A", "12", true);
  selected.Append("Cup B", "13", true);
  // A new competition is added ticked. The same name a second time is refused and leaves the list
  // as it was.
  ASSERT_TRUE(AddNewCompetition(selected, "Cup"));
  EXPECT_FALSE(AddNewCompetition(selected, "Cup"));
  selected.Ticked[1] = false;
  const QStringList s = CompetitionsSaveSlots(5301, 1001, 0, selected);
  EXPECT_EQ(s.size(), 11);
  // Only ticked entries are sent, so "Cup B" is missing. The competition added by name has no
  // identifier yet and goes out as 0, at the same position as its name in slot 4.
  EXPECT_EQ(s[3], "12,0");
  EXPECT_EQ(s[4], "Cup A,Cup");
}

TEST(Competitions, TransferAddsOnlyTickedNewEntries) {
  TPickList all, selected;
  all.Append("Cup A", "12", true);
  all.Append("Cup B", "13", true);
  all.Append("Cup C", "14", false);
  all.Append("Cup D", "15", true);
  selected.Append("Cup A", "12", false);
  // "Cup A" is already selected and "Cup C" is not ticked, so two entries are added. The existing
  // "Cup A" stays unticked even though its source entry is ticked.
  EXPECT_EQ(Transfer(all, selected), 2);
  EXPECT_EQ(selected.IDs, QStringList({"12", "13", "15"}));
  EXPECT_EQ(selected.Ticked, std::vector<bool>({false, true, true}));
}

TEST(Competitions, TheReplyFillsFourGroupsAndTicksTheSelected) {
  // The reply is four groups of three slots: a row count, the identifiers and the names. They
  // start at slots 0, 3, 6 and 9.
  QStringList r(12);
  r[0] = "2";
  r[1] = "12`13`";
  r[2] = "Cup A`Cup B`";
  r[3] = "1";
  r[4] = "12`";
  r[5] = "Cup A`";
  r[6] = "5";  // more rows than its columns hold: the one they hold
  r[7] = "1`";
  r[8] = "1X2`";
  r[9] = "0";
  const TCompetitionLists lists = ReadCompetitions(core::Reply(r));
  EXPECT_EQ(lists.All.Names, QStringList({"Cup A", "Cup B"}));
  // The tick comes from the group and not from the reply: entries of the full list start unticked,
  // those of the selected list ticked.
  EXPECT_EQ(lists.All.TickedCount(), 0);
  EXPECT_EQ(lists.Selected.IDs, QStringList({"12"}));
  EXPECT_EQ(lists.Selected.TickedCount(), 1);
  EXPECT_EQ(lists.AllOdds.Size(), 1);
  EXPECT_EQ(lists.SelectedOdds.Size(), 0);
}

}  // namespace
}  // namespace zr::votes
