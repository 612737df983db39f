// The matches and odds tables without windows: rows loaded, added and
// edited, and which rows a save sends, each value ended by a backquote.
#include <gtest/gtest.h>

#include "votes/competitions/MatchRequests.h"
#include "votes/competitions/OddsRequests.h"

namespace zr::votes {
namespace {

// A matches reply of two rows; columns joined by backquotes.
core::Reply TwoMatches() {
  // Slot 0 is the row count as text; the other filled slots are columns holding one value per row.
  // Row 0 loads enabled and updating automatically, row 1 loads with neither, and the tests below
  // rely on that difference.
  QStringList r(18);
  r[0] = "2";
  r[1] = "12`13`";
  r[2] = "700`701`";
  r[3] = "1`0`";
  r[4] = "31`31`";
  r[5] = "Live`Done`";
  r[6] = "Lions`Bulls`";
  r[7] = "Eagles`Hawks`";
  r[8] = "2-1`0-0`";
  r[9] = "1-0`0-0`";
  r[10] = "C7`C8`";
  r[11] = "18:00`20:00`";
  r[12] = "15/03/2024`16/03/2024`";
  r[14] = "0`1`";
  r[15] = "1`1`";
  r[16] = "0`0`";
  r[17] = "31`31`";
  return core::Reply(r);
}

// Repeats the teams, scores and identifier of the first loaded match, so adding it also shows that
// a duplicate is kept as a row of its own.
TMatchEntry Added() {
  TMatchEntry e;
  e.Team1 = "Lions";
  e.Team2 = "Eagles";
  e.HalfTime = "1-0";
  e.FullTime = "2-1";
  e.CustomID = "C7";
  e.Status = "Live";
  e.Date = "15/03/2024";
  e.Time = "18:00:00";
  return e;
}

TEST(MatchTable, LoadSlotsCarryThePeriodAndTheVoteService) {
  // Dates go out without leading zeros, the flag as "1", and the five unused slots at the end stay
  // empty.
  const QStringList s = MatchesLoadSlots({"31", 1001, true, {2024, 3, 15}, {2024, 3, 15}, 5301});
  EXPECT_EQ(s,
            QStringList({"31", "1001", "1", "15/3/2024", "15/3/2024", "5301", "", "", "", "", ""}));
}

TEST(MatchTable, ARowAddedByHandIsSentWithItsDefaults) {
  TMatchTable table;
  ASSERT_EQ(table.Fill(TwoMatches()), 2);
  // The new row goes in at index 0 and pushes the loaded ones down, which is why index 0 is the
  // one checked below.
  table.InsertTop(Added(), "31");
  ASSERT_EQ(table.Rows(), 3);
  EXPECT_FALSE(table.Enabled(0));
  const QStringList s = MatchesSaveSlots(table, "31", 1001, 5301);
  ASSERT_EQ(s.size(), 32);
  // The whole list is compared, so slots not set here, such as 3, 16 and everything from 21 up,
  // must be empty. The count in slot 2 is 1: the two loaded rows are unchanged and stay out.
  QStringList expected(32);
  const QString bq = "`";
  expected[0] = "31";
  expected[1] = "1001";
  expected[2] = "1";
  // A row that came from no reply is sent with the identifier 0.
  expected[4] = "0" + bq;
  expected[5] = "18:00:00" + bq;
  expected[6] = "2-1" + bq;
  expected[7] = "Lions" + bq;
  expected[8] = "15/03/2024" + bq;
  expected[9] = "0" + bq;
  expected[10] = "1" + bq;
  expected[11] = "1-0" + bq;
  expected[12] = "C7" + bq;
  expected[13] = "Live" + bq;
  expected[14] = "1" + bq;
  expected[15] = "Eagles" + bq;
  expected[17] = "5301";
  expected[18] = "1" + bq;
  expected[19] = "0" + bq;
  expected[20] = "31" + bq;
  EXPECT_EQ(s, expected);
}

// A row counts as changed only while a flag differs from its loaded value, not because a setter
// was called. Row 0 was loaded enabled and row 1 without automatic update, so both pairs of calls
// end where they began.
TEST(MatchTable, ASwitchBackToTheLoadedFlagSendsNothing) {
  TMatchTable table;
  table.Fill(TwoMatches());
  table.SetEnabled(0, false);
  table.SetEnabled(0, true);
  table.SetAutoUpdate(1, true);
  table.SetAutoUpdate(1, false);
  const QStringList s = MatchesSaveSlots(table, "31", 1001, 5301);
  EXPECT_EQ(s[2], "0");
  // With no rows to send a column is empty text, not a lone backquote.
  for (int slot : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20}) EXPECT_EQ(s[slot], "");
}

TEST(MatchTable, TwoChangedRowsGoInRowOrder) {
  TMatchTable table;
  table.Fill(TwoMatches());
  // Row 1 is changed before row 0, yet the columns list 12 before 13: the order is that of the
  // table, not of the edits.
  table.SetEnabled(1, true);
  table.SetAutoUpdate(0, false);
  const QStringList s = MatchesSaveSlots(table, "31", 1001, 5301);
  EXPECT_EQ(s[2], "2");
  EXPECT_EQ(s[4], "12`13`");
  // Both rows are now enabled with automatic update off, and both flag columns hold zeros. The
  // enabled state therefore travels inverted, 0 for enabled, as the 1 sent for the disabled row
  // added by hand also shows.
  EXPECT_EQ(s[14], "0`0`");
  EXPECT_EQ(s[10], "0`0`");
}

TEST(MatchTable, OnlyTheScoredTextsMarkAnEditedRowUpdated) {
  struct Case {
    const char* name;
    QString TMatchEntry::*field;
    bool updated;
  };
  const Case cases[] = {{"team 1", &TMatchEntry::Team1, true},
                        {"status", &TMatchEntry::Status, true},
                        {"date", &TMatchEntry::Date, true},
                        {"extra time", &TMatchEntry::EtScores, false},
                        {"penalties", &TMatchEntry::Penalties, false},
                        {"group", &TMatchEntry::Group, false}};
  // Each case refills a new table, so a mark left by one field cannot leak into the next. The row
  // used is loaded unmarked, so a "1" can only come from Apply.
  for (const Case& c : cases) {
    TMatchTable table;
    table.Fill(TwoMatches());
    const TMatchEntry start = table.EntryOf(1);
    TMatchEntry edited = start;
    edited.*c.field = "changed";
    table.Apply(1, edited, start);
    EXPECT_EQ(table.Entry(MatchUpdated, 1), c.updated ? "1" : "0") << c.name;
    // The edit is stored in either case; only the mark depends on the field.
    EXPECT_EQ(table.EntryOf(1).*c.field, "changed") << c.name;
  }
}

TEST(MatchTable, BackquotesAreRemovedFromTheRowsAsTheyAreSent) {
  TMatchTable table;
  table.Fill(core::Reply({"0"}));
  TMatchEntry e = Added();
  // Sent as it is, this name would read as two values and shift the team column against the
  // others, so RemoveBackquotes runs before the slots are built.
  e.Team1 = "Li`ons";
  table.InsertTop(e, "31");
  table.RemoveBackquotes();
  EXPECT_EQ(table.Entry(MatchTeam1, 0), "Lions");
  EXPECT_EQ(MatchesSaveSlots(table, "31", 1001, 5301)[7], "Lions`");
}

TEST(MatchTable, UnreadableCountsLeaveNoRowsOverlongOnesTheRowsHeld) {
  TMatchTable table;
  table.Fill(TwoMatches());
  // A failed fill also drops the two rows loaded before it instead of leaving old data in the
  // table.
  EXPECT_EQ(table.Fill(core::Reply({"x", "1`"})), std::nullopt);
  EXPECT_EQ(table.Rows(), 0);
  QStringList r = TwoMatches().Slots();
  // The count claims nine rows but the columns hold two, so two are read and returned.
  r[0] = "9";
  EXPECT_EQ(table.Fill(core::Reply(r)), 2);
  EXPECT_EQ(table.Rows(), 2);
}

TEST(MatchTable, SeveralCompetitionsNeedTwoIdentifiers) {
  EXPECT_FALSE(SeveralCompetitions(""));
  EXPECT_FALSE(SeveralCompetitions("31"));
  // A trailing comma adds no second identifier.
  EXPECT_FALSE(SeveralCompetitions("31,"));
  EXPECT_TRUE(SeveralCompetitions("31,32"));
}

core::Reply ThreeOdds() {
  QStringList r(9);
  r[0] = "3";
  r[1] = "1`2`3`";
  r[3] = "1X2`Goals`Double`";
  // Commas part the odds within one row's value and backquotes part the rows, so the first row has
  // the names A and B with the odds 1.5 and 2 in the next slot.
  r[4] = "A,B`Home,Draw&Co`X`";
  r[5] = "1.5,2`1.2,3.4`1`";
  r[7] = "0`0`1`";
  r[8] = "1`0`0`";
  return core::Reply(r);
}

TEST(OddsTable, LoadSlotsNameTheMatchAndItsCompetitions) {
  EXPECT_EQ(OddsLoadSlots("4455", 1001, "31"), QStringList({"4455", "1001", "31", "", ""}));
}

TEST(OddsTable, OneSwitchedRowIsSentCleaned) {
  TOddsTable table;
  ASSERT_EQ(table.Fill(ThreeOdds()), 3);
  table.SetAutoUpdate(1, true);
  // Clean turns each comma into five asterisks and drops the ampersand, so "Home,Draw&Co" becomes
  // "Home*****DrawCo". It must run before the slots are built, and it rewrites unsent rows too, as
  // the last check on row 0 shows.
  table.Clean();
  const QStringList s = OddsSaveSlots(table, "4455", 1001, 5301);
  ASSERT_EQ(s.size(), 32);
  EXPECT_EQ(s[0], "4455");
  EXPECT_EQ(s[2], "1");
  EXPECT_EQ(s[4], "2`");
  EXPECT_EQ(s[5], "Goals`");
  EXPECT_EQ(s[6], "Home*****DrawCo`");
  EXPECT_EQ(s[7], "1.2*****3.4`");
  EXPECT_EQ(s[8], "");
  EXPECT_EQ(s[9], "0`");
  EXPECT_EQ(s[10], "1`");
  EXPECT_EQ(s[11], "5301");
  EXPECT_EQ(table.Table().Entry(OddsNames, 0), "A*****B");
}

TEST(OddsTable, NoOddsOrSwitchesUndoneSendNoRows) {
  TOddsTable table;
  table.Fill(core::Reply({"0"}));
  EXPECT_EQ(OddsSaveSlots(table, "4455", 1001, 5301)[2], "0");
  table.Fill(ThreeOdds());
  // Row 2 was loaded disabled, so this pair of calls restores its loaded state and the count stays
  // 0.
  table.SetEnabled(2, true);
  table.SetEnabled(2, false);
  EXPECT_EQ(OddsSaveSlots(table, "4455", 1001, 5301)[2], "0");
}

}  // namespace
}  // namespace zr::votes
