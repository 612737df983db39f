// The inquiry menu's rules on its model: inserting, updating, refusals,
// moving, removing, filling from a reply, normalising and the save slots.
#include <gtest/gtest.h>

#include "apps/menu/InquiryMenu.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::apps {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Gives slots 0 to 121, with "OK" in slot 0 and "" in the others. The given values are written
// last and unchecked, so a slot number must stay below 122, and a value for slot 0 would replace
// the "OK".
QStringList ReplyWith(std::initializer_list<std::pair<int, QString>> values) {
  QStringList slotList(122, QString());
  slotList[0] = "OK";
  for (const auto& [slot, text] : values) slotList[slot] = text;
  return slotList;
}

class InquiryMenuTest : public ::testing::Test {
 protected:
  // With no identifier given, the menu has to number the item itself. The assertion ends only this
  // helper when it fails, so the calling test still runs on.
  void Insert(const QString& text, const QString& id = {}) {
    TItemEntry entry;
    entry.Text = text;
    entry.ID = id;
    ASSERT_EQ(menu.Apply(entry), TApplyOutcome::Inserted) << text.toStdString();
  }
  QStringList Saved() {
    QStringList slotList = NewAccessPointSlots();
    // Normalise works on the menu itself and must come before Write, so a test that looks at the
    // table after Saved() sees the fitted columns, not those it typed.
    menu.Normalise();
    menu.Write(slotList);
    return slotList;
  }
  // The catalogues of a load: inquiries 11 "Help desk", 12 "Opening hours"; vote 31 "Best dish".
  void LoadCatalogues() {
    // No per-item slot is filled, so the menu stays without rows. "None" stands first in each
    // chooser, which makes "Help desk" index 1 and "Opening hours" index 2.
    menu.Fill(core::Reply(ReplyWith({{R::InquiryCatalogueIDs, "11,12"},
                                     {R::InquiryCatalogueNames, "Help desk,Opening hours"},
                                     {R::VoteCatalogueIDs, "31"},
                                     {R::VoteCatalogueNames, "Best dish"}})));
  }

  TInquiryMenu menu;
};

TEST_F(InquiryMenuTest, AnEmptyIdentifierTakesTheSmallestFreeNumber) {
  Insert("One", "1");
  Insert("Two", "2");
  Insert("Four", "4");
  Insert("Three");
  // The new item goes to the end, at row 3, yet takes number 3 because 1, 2 and 4 are in use. With
  // 1 to 4 taken, the next one gets 5.
  EXPECT_EQ(menu.Entry(ItemIDs, 3), "3");
  Insert("Five");
  EXPECT_EQ(menu.Entry(ItemIDs, 4), "5");
}

TEST_F(InquiryMenuTest, DuplicatesAreRefusedInAnyCaseAndChangeNothing) {
  Insert("menu", "1");
  // No identifier is set here, so only the text can cause the refusal. The second entry has a new
  // text and a used identifier, which isolates the other check.
  TItemEntry sameText;
  sameText.Text = "MENU";
  EXPECT_EQ(menu.Apply(sameText), TApplyOutcome::ItemExists);
  EXPECT_EQ(ApplyMessage(TApplyOutcome::ItemExists), "Item in list already.");
  TItemEntry sameID;
  sameID.Text = "Other";
  sameID.ID = "1";
  EXPECT_EQ(menu.Apply(sameID), TApplyOutcome::ItemIDExists);
  EXPECT_EQ(ApplyMessage(TApplyOutcome::ItemIDExists), "Item ID in list already.");
  EXPECT_EQ(menu.Count(), 1);
  EXPECT_EQ(sameID.Text, "Other");  // the entry row is kept for correcting
  // Letter case beyond A-Z is ignored too.
  Insert("été", "2");
  TItemEntry accented;
  accented.Text = "ÉTÉ";
  EXPECT_EQ(menu.Apply(accented), TApplyOutcome::ItemExists);
}

TEST_F(InquiryMenuTest, ANewItemGetsTheDefaultsAndSavesThemAsTheRecordSays) {
  TItemEntry entry;
  entry.Text = "Balance";
  entry.Description = "typed but not kept";
  ASSERT_EQ(menu.Apply(entry), TApplyOutcome::Inserted);
  EXPECT_TRUE(entry.Text.isEmpty());  // the entry row is reset
  for (const int column : {Costs, Limits, Activities, Links})
    EXPECT_EQ(menu.Entry(column, 0), "None");
  // The typed description is dropped on insert, and a single space takes its place.
  EXPECT_EQ(menu.Entry(Descriptions, 0), " ");
  const QStringList slotList = Saved();
  EXPECT_EQ(slotList.size(), 132);
  // "None" on screen is saved in two ways: costs and limits turn into "0", while activities and
  // links keep the word.
  EXPECT_EQ(slotList[S::PrimaryCosts], "0");
  EXPECT_EQ(slotList[S::AccessLimits], "0");
  EXPECT_EQ(slotList[S::ActivityIDs], "None");
  EXPECT_EQ(slotList[S::Links], "None");
  EXPECT_EQ(slotList[S::MenuDescriptions], " ");
  EXPECT_EQ(slotList[S::ImageIDs], "0");
  EXPECT_EQ(slotList[S::Hints], "0");
  EXPECT_EQ(slotList[S::MenuStates], "1");
  EXPECT_EQ(slotList[S::SubInquiryIDs], "0");
  EXPECT_EQ(slotList[S::SubVoteIDs], "0");
  EXPECT_EQ(slotList[S::MenuIDs], "1");
}

TEST_F(InquiryMenuTest, NoItemsLeaveEveryPerItemSlotEmpty) {
  const QStringList slotList = Saved();
  // With no rows a per-item list is the empty text, not "0" or a lone comma.
  for (const int slot : {35, 36, 37, 43, 44, 45, 46, 48, 51, 58, 102, 103})
    EXPECT_EQ(slotList[slot], "") << slot;
}

TEST_F(InquiryMenuTest, UpdatingWithBothChoosersKeepsTheSubInquiry) {
  LoadCatalogues();
  Insert("Hours");
  TItemEntry entry;
  ASSERT_TRUE(menu.EditRow(0, entry));
  // Chooser indexes count the leading "None", so 2 is the second inquiry and 1 the first vote.
  entry.SubInquiry = 2;  // "Opening hours"
  entry.SubVote = 1;     // "Best dish"
  entry.Cost = "";
  ASSERT_EQ(menu.Apply(entry), TApplyOutcome::Updated);
  EXPECT_EQ(menu.Entry(SubInquiryNames, 0), "Opening hours");
  EXPECT_EQ(menu.Entry(SubInquiryIDs, 0), "12");
  // When both are chosen the inquiry wins, and the vote falls back to "None" with identifier "0".
  EXPECT_EQ(menu.Entry(SubVoteNames, 0), "None");
  EXPECT_EQ(menu.Entry(SubVoteIDs, 0), "0");
  EXPECT_EQ(menu.Entry(Costs, 0), "");  // written as typed, empty included
  // -1 means that no row is being edited, so the update has ended the edit that EditRow began.
  EXPECT_EQ(menu.ItemTag(), -1);
}

TEST_F(InquiryMenuTest, UpdateRefusesAnotherRowsTextOrIdentifier) {
  Insert("One");
  Insert("Two");
  TItemEntry entry;
  ASSERT_TRUE(menu.EditRow(1, entry));
  // Row 1 would now match row 0, "One", since case is ignored.
  entry.Text = "one";
  EXPECT_EQ(menu.Apply(entry), TApplyOutcome::ItemExists);
  entry.Text = "Two";
  entry.ID = "1";
  EXPECT_EQ(menu.Apply(entry), TApplyOutcome::ItemIDExists);
  // The refused update has left the row's own identifier as it was.
  EXPECT_EQ(menu.Entry(ItemIDs, 1), "2");
  entry.ID = "2";
  // A row is not compared with itself: "TWO" matches its own "Two", and "2" is its own number, so
  // both pass.
  entry.Text = "TWO";
  EXPECT_EQ(menu.Apply(entry), TApplyOutcome::Updated);
  EXPECT_EQ(menu.Entry(ItemTexts, 1), "TWO");
}

TEST_F(InquiryMenuTest, AfterClearAnUpdateStillFindsTheInquiry) {
  LoadCatalogues();
  menu.Clear();
  Insert("Again");
  TItemEntry entry;
  ASSERT_TRUE(menu.EditRow(0, entry));
  // Index 1 can only become "11" if the catalogue loaded before Clear is still there.
  entry.SubInquiry = 1;
  menu.Apply(entry);
  EXPECT_EQ(menu.Entry(SubInquiryIDs, 0), "11");
}

TEST_F(InquiryMenuTest, CancelKeepsActivityAndHintAndResetsARowsSubInquiry) {
  LoadCatalogues();
  Insert("One");
  TItemEntry entry;
  menu.EditRow(0, entry);
  entry.SubInquiry = 1;
  entry.Activity = "act";
  entry.Hint = "hint";
  entry.Cost = "5";
  // Cancel empties the cost and the text and sets the sub-inquiry back to index 0, but leaves the
  // activity and the hint in the entry. It also ends the edit of row 0.
  menu.Cancel(entry);
  EXPECT_EQ(entry.Activity, "act");
  EXPECT_EQ(entry.Hint, "hint");
  EXPECT_EQ(entry.Cost, "");
  EXPECT_EQ(entry.Text, "");
  EXPECT_EQ(entry.SubInquiry, 0);
  EXPECT_EQ(menu.ItemTag(), -1);
}

TEST_F(InquiryMenuTest, MovesAndRemovalKeepEveryColumnAligned) {
  LoadCatalogues();
  Insert("A");
  Insert("B");
  Insert("C");
  TItemEntry entry;
  menu.EditRow(1, entry);
  entry.SubInquiry = 1;
  entry.Hint = "hb";
  menu.Apply(entry);
  // A move returns the row's new index. The first row cannot go up nor the last one down, so both
  // keep theirs; then B moves from 1 to 0, giving B, A, C.
  EXPECT_EQ(menu.MoveUp(0), 0);
  EXPECT_EQ(menu.MoveDown(2), 2);
  EXPECT_EQ(menu.MoveUp(1), 0);
  // A move that missed a column, or lengthened one, would pair texts with another row's values, so
  // each column's size is checked.
  for (int column = 0; column < kItemColumns; ++column)
    EXPECT_EQ(menu.Table().Size(column), 3) << column;
  EXPECT_EQ(menu.Entry(ItemTexts, 0), "B");
  EXPECT_EQ(menu.Entry(SubInquiryIDs, 0), "11");
  EXPECT_EQ(menu.Entry(Hints, 0), "hb");
  EXPECT_EQ(menu.Entry(ItemIDs, 0), "2");
  ASSERT_TRUE(menu.Remove(0));
  EXPECT_EQ(menu.Entry(ItemTexts, 0), "A");
  // A is first again with its own default hint, which shows that B's "hb" left together with B.
  EXPECT_EQ(menu.Entry(Hints, 0), "0");
  EXPECT_FALSE(menu.Remove(5));
}

TEST_F(InquiryMenuTest, FillReadsColumnsCataloguesAndShowsZeroAsNone) {
  menu.Fill(core::Reply(ReplyWith({{R::MenuTexts, "Balance,Hours,Shop"},
                                   {R::MenuIDs, "1,\"a,b\",3"},
                                   {R::MenuStates, "1,0,x"},
                                   {R::PrimaryCosts, "0,25,0"},
                                   {R::ActivityIDs, "0,7,"},
                                   {R::SubInquiryIDs, "12,0,99"},
                                   {R::InquiryCatalogueIDs, "11,12"},
                                   {R::InquiryCatalogueNames, "Help desk,Opening hours"}})));
  // The quoted "a,b" is one identifier; split at its comma it would give four identifiers for
  // three texts.
  ASSERT_EQ(menu.Count(), 3);
  EXPECT_EQ(menu.Table().Column(ItemIDs), (QStringList{"1", "a,b", "3"}));
  // Only "1" is read as on here; "x" becomes "0".
  EXPECT_EQ(menu.Table().Column(ItemStates), (QStringList{"1", "0", "0"}));
  EXPECT_EQ(menu.Table().Column(Costs), (QStringList{"None", "25", "None"}));
  // "0" is shown as "None", but an empty activity stays empty.
  EXPECT_EQ(menu.Table().Column(Activities), (QStringList{"None", "7", ""}));
  // Identifier 12 is looked up in the catalogue; 0 and the unknown 99 both give "None".
  EXPECT_EQ(menu.Table().Column(SubInquiryNames), (QStringList{"Opening hours", "None", "None"}));
  EXPECT_EQ(menu.Inquiries().Names(), (QStringList{"None", "Help desk", "Opening hours"}));
  EXPECT_EQ(menu.Inquiries().IDs(), (QStringList{"0", "11", "12"}));
  EXPECT_EQ(menu.Votes().Names(), QStringList{"None"});
  // The identifier holding "," survives a round trip unchanged.
  EXPECT_EQ(Saved()[S::MenuIDs], "1,\"a,b\",3");
}

TEST_F(InquiryMenuTest, NormaliseFitsColumnsAndReplacesCommas) {
  // The text "a,b" makes two rows, while the image and cost columns bring one value each and so
  // are a place short.
  menu.Fill(
      core::Reply(ReplyWith({{R::MenuTexts, "a,b"}, {R::ImageIDs, "x"}, {R::PrimaryCosts, "12"}})));
  Insert("c,d");
  TItemEntry entry;
  menu.EditRow(2, entry);
  entry.Activity = "1,2";
  entry.Hint = "Hi, there";
  entry.Link = "*1,2#";
  menu.Apply(entry);
  const QStringList slotList = Saved();
  // Commas inside values would split the saved list, so they are replaced: by "." in texts, hints
  // and links, but by "*" in activities, where "1,2" becomes "1*2".
  EXPECT_EQ(slotList[S::MenuTexts], "a,b,c.d");
  EXPECT_EQ(slotList[S::ActivityIDs], "0,0,1*2");
  EXPECT_EQ(slotList[S::Hints], "0,0,Hi. there");
  EXPECT_EQ(slotList[S::Links], "0,0,*1.2#");
  EXPECT_EQ(slotList[S::ImageIDs], "0,0,0");
  // The cost 12 stays with row 0; the missing cost of row 1 and the "None" of row 2 are both saved
  // as "0".
  EXPECT_EQ(slotList[S::PrimaryCosts], "12,0,0");
  EXPECT_EQ(slotList[S::MenuDescriptions], " , , ");
  for (int column = 0; column < kItemColumns; ++column)
    EXPECT_EQ(menu.Table().Size(column), 3) << column;
}

TEST(CrmFields, LabelsFilledAndCommasReplaced) {
  // Two names meet one label and one expression. The labels are filled up to the names with " ",
  // while the expressions keep their length.
  QStringList names{"City", "Code,Zip"}, labels{"Town,"}, expressions{"a,b"};
  NormaliseCrmFields(names, labels, expressions);
  EXPECT_EQ(names, (QStringList{"City", "Code.Zip"}));
  EXPECT_EQ(labels, (QStringList{"Town.", " "}));
  EXPECT_EQ(expressions, QStringList{"a.b"});
}

}  // namespace
}  // namespace zr::apps
