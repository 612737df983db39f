// The vote items' rules on their model.
#include <gtest/gtest.h>

#include "apps/record/AccessPointSlots.h"
#include "votes/items/VoteItems.h"

namespace zr::votes {
namespace {

using namespace zr::apps;
using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Builds an "OK" reply of 122 slots with the given ones filled. The rest are empty, which the
// model has to accept as columns without data.
core::Reply ReplyWith(std::initializer_list<std::pair<int, QString>> values) {
  QStringList slotList(122, QString());
  slotList[0] = "OK";
  for (const auto& [slot, text] : values) slotList[slot] = text;
  return core::Reply(slotList);
}

class VoteItemsTest : public ::testing::Test {
 protected:
  TApplyOutcome Insert(const QString& text) {
    // The cost is filled in on purpose: a new row must take its default "None" and not this text.
    TItemEntry entry;
    entry.Text = text;
    entry.Cost = "ignored on insert";
    return items.Apply(entry);
  }
  // Follows the order of a save: default values are put in, commas are taken out of the texts, and
  // then the columns are joined into slots. The first two steps change the model itself, not a
  // copy.
  QStringList Saved() {
    QStringList slotList = NewAccessPointSlots();
    items.Normalise();
    // Has to come before the write, since the columns are joined with commas: "a,b" in one row
    // would be read back as two rows.
    items.MakeSafeForJoining();
    items.Write(slotList);
    return slotList;
  }
  // Three items with sub votes 31 and 32 in the catalogue and an inquiry 11.
  void LoadThree() {
    // The lists run in parallel by row. Sub vote identifiers 31, 0 and 32 are looked up in the
    // catalogue, so the rows show "Final", "None" and "Semi".
    items.Fill(ReplyWith({{R::VoteItemTexts, "Red,Green,Blue"},
                          {R::VoteItemIDs, "1,2,3"},
                          {R::VoteItemStates, "1,0,1"},
                          {R::VoteCatalogueIDs, "31,32"},
                          {R::VoteCatalogueNames, "Final,Semi"},
                          {R::SubVoteIDs, "31,0,32"},
                          {R::InquiryCatalogueIDs, "11"},
                          {R::InquiryCatalogueNames, "Rules"},
                          {R::SubInquiryIDs, "0,11,0"},
                          {R::PrimaryCosts, "0,5,0"},
                          {R::ActivityIDs, "0,9,0"},
                          {R::Hints, "a,b,c"}}));
  }

  TVoteItems items;
};

TEST_F(VoteItemsTest, NewIdentifiersFillTheFirstGap) {
  EXPECT_EQ(Insert("Only"), TApplyOutcome::Inserted);
  EXPECT_EQ(items.Entry(ItemIDs, 0), "1");
  // Identifiers 1, 2 and 4 leave 3 free, so the next row gets 3 and not 5.
  items.Fill(ReplyWith({{R::VoteItemTexts, "a,b,d"}, {R::VoteItemIDs, "1,2,4"}}));
  Insert("c");
  EXPECT_EQ(items.Entry(ItemIDs, 3), "3");
}

TEST_F(VoteItemsTest, ANewRowIsSentWithItsDefaults) {
  Insert("Yes");
  EXPECT_EQ(items.Entry(Costs, 0), "None");
  const QStringList slotList = Saved();
  EXPECT_EQ(slotList[S::VoteItemTexts], "Yes");
  // An empty description is sent as a single space.
  EXPECT_EQ(slotList[S::VoteItemDescriptions], " ");
  EXPECT_EQ(slotList[S::SubVoteIDs], "0");
  EXPECT_EQ(slotList[S::SubInquiryIDs], "0");
  EXPECT_EQ(slotList[S::PrimaryCosts], "0");
  EXPECT_EQ(slotList[S::VoteLimits], "0");
  // Activities and tags are sent as the word "None", unlike the costs, whose "None" goes out as
  // "0".
  EXPECT_EQ(slotList[S::ActivityIDs], "None");
  EXPECT_EQ(slotList[S::Tags], "None");
  EXPECT_EQ(slotList[S::ImageIDs], "0");
  EXPECT_EQ(slotList[S::Hints], "0");
  EXPECT_EQ(slotList[S::VoteItemStates], "1");
  EXPECT_EQ(slotList[S::VoteItemIDs], "1");
}

TEST_F(VoteItemsTest, StoredZerosShowAsNoneAndTravelBackByColumn) {
  LoadThree();
  EXPECT_EQ(items.Entry(Activities, 0), "None");
  EXPECT_EQ(items.Entry(Costs, 0), "None");
  // The names are found through the identifiers; the reply itself carries no name for each row.
  EXPECT_EQ(items.Table().Column(SubVoteNames), (QStringList{"Final", "None", "Semi"}));
  EXPECT_EQ(items.Table().Column(SubInquiryNames), (QStringList{"None", "Rules", "None"}));
  // "None" is put in front of the catalogue, so chooser index 0 means no sub vote and the first
  // catalogue entry is index 1.
  EXPECT_EQ(items.Votes().Names(), (QStringList{"None", "Final", "Semi"}));
  const QStringList slotList = Saved();
  EXPECT_EQ(slotList[S::ActivityIDs], "None,9,None");
  EXPECT_EQ(slotList[S::PrimaryCosts], "0,5,0");
  EXPECT_EQ(slotList[S::VoteItemStates], "1,0,1");
  EXPECT_EQ(slotList[S::SubVoteIDs], "31,0,32");
  // Hints keep their text; only missing or empty ones become "0".
  EXPECT_EQ(slotList[S::Hints], "a,b,c");
}

TEST_F(VoteItemsTest, OnlyAToZFoldForDuplicates) {
  struct Case {
    QString stored, typed;
    TApplyOutcome expected;
  };
  const Case cases[] = {
      {"ÉTÉ", "été", TApplyOutcome::Inserted},
      {"ETE", "ete", TApplyOutcome::ItemExists},
      {"Yes", "yES", TApplyOutcome::ItemExists},
  };
  for (const Case& c : cases) {
    // A fresh model for each case keeps the texts of earlier cases from counting as duplicates.
    TVoteItems fresh;
    TItemEntry first;
    first.Text = c.stored;
    fresh.Apply(first);
    TItemEntry second;
    second.Text = c.typed;
    EXPECT_EQ(fresh.Apply(second), c.expected) << c.typed.toStdString();
  }
}

TEST_F(VoteItemsTest, EditingToAnotherRowsTextChangesNothing) {
  LoadThree();
  TItemEntry entry;
  // Opens the row for editing and copies its values into the entry, so that Apply updates row 2
  // and adds no new one.
  ASSERT_TRUE(items.EditRow(2, entry));
  // Equals row 1's "Green" apart from case. The refusal must come before anything is written, or
  // the new cost would already be in the row.
  entry.Text = "green";
  entry.Cost = "7";
  EXPECT_EQ(items.Apply(entry), TApplyOutcome::ItemExists);
  EXPECT_EQ(items.Entry(ItemTexts, 2), "Blue");
  EXPECT_EQ(items.Entry(Costs, 2), "None");
  // A row's own text does not count as a duplicate, and the refused attempt has left the edit mode
  // on, so this one updates row 2.
  entry.Text = "Blue";
  EXPECT_EQ(items.Apply(entry), TApplyOutcome::Updated);
  EXPECT_EQ(items.Entry(Costs, 2), "7");
}

TEST_F(VoteItemsTest, WithBothChoosersTheSubVoteWins) {
  LoadThree();
  TItemEntry entry;
  items.EditRow(1, entry);
  EXPECT_EQ(entry.SubInquiry, 1);
  // Index 2 is "Semi" with identifier 32. The row can hold one of the two links, so the inquiry it
  // had is reset to "0".
  entry.SubVote = 2;
  items.Apply(entry);
  EXPECT_EQ(items.Entry(SubVoteIDs, 1), "32");
  EXPECT_EQ(items.Entry(SubInquiryIDs, 1), "0");
}

TEST_F(VoteItemsTest, SubVoteApplyDisablesTheAreaUntilTheNextEdit) {
  LoadThree();
  TItemEntry entry;
  items.EditRow(1, entry);
  EXPECT_EQ(items.SubVoteTag(), 1);
  entry.SubVote = 1;
  items.SubVoteApply(entry);
  EXPECT_EQ(items.Entry(SubVoteIDs, 1), "31");
  EXPECT_EQ(items.Entry(SubVoteNames, 1), "Final");
  // The entry is changed as well: its chooser returns to "None", ready to be shown again.
  EXPECT_EQ(entry.SubVote, 0);
  EXPECT_FALSE(items.SubVoteAreaEnabled());
  EXPECT_EQ(items.SubVoteTag(), -1);
  // The entry now says "None" for the sub vote. If this call still applied, it would overwrite the
  // stored 31 with 0.
  items.SubVoteApply(entry);  // outside edit mode: nothing
  EXPECT_EQ(items.Entry(SubVoteIDs, 1), "31");
  items.EditRow(0, entry);
  EXPECT_TRUE(items.SubVoteAreaEnabled());
  items.SubVoteCancel(entry);
  EXPECT_FALSE(items.SubVoteAreaEnabled());
}

TEST_F(VoteItemsTest, RemovingTheMiddleRowKeepsTheOthersAligned) {
  LoadThree();
  ASSERT_TRUE(items.Remove(1));
  for (int column = 0; column < kItemColumns; ++column) {
    // Columns the reply did not fill are empty and had no row to lose. The filled ones must all
    // shrink from three rows to two, or their values would slide to other items.
    if (items.Table().Size(column) == 0) continue;
    EXPECT_EQ(items.Table().Size(column), 2) << column;
  }
  EXPECT_EQ(items.Table().Column(ItemTexts), (QStringList{"Red", "Blue"}));
  EXPECT_EQ(items.Table().Column(SubVoteIDs), (QStringList{"31", "32"}));
  EXPECT_EQ(items.Table().Column(SubInquiryNames), (QStringList{"None", "None"}));
  EXPECT_EQ(items.Table().Column(Hints), (QStringList{"a", "c"}));
  // A row at the edge cannot move further, and its unchanged index is returned.
  EXPECT_EQ(items.MoveUp(0), 0);
  EXPECT_EQ(items.MoveDown(1), 1);
}

TEST_F(VoteItemsTest, ClearLeavesOnlyNoneToChoose) {
  LoadThree();
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.Votes().Names(), QStringList{"None"});
  // The remaining "None" keeps its identifier "0", so names and identifiers still match by index.
  EXPECT_EQ(items.Votes().IDs(), QStringList{"0"});
  EXPECT_EQ(items.Inquiries().Names(), QStringList{"None"});
}

TEST_F(VoteItemsTest, JoinedColumnsLoseTheirCommas) {
  // The comma is accepted when typed and becomes a dot only on the way to the slots.
  Insert("a,b");
  TItemEntry entry;
  items.EditRow(0, entry);
  entry.Activity = "1,2";
  entry.Hint = "Text:$FFFFFFFF,x";
  // An image identifier that is no number is sent as "0".
  entry.ImageID = "12x";
  items.Apply(entry);
  const QStringList slotList = Saved();
  EXPECT_EQ(slotList[S::VoteItemTexts], "a.b");
  EXPECT_EQ(slotList[S::ActivityIDs], "1.2");
  EXPECT_EQ(slotList[S::Hints], "Text:$FFFFFFFF.x");
  EXPECT_EQ(slotList[S::ImageIDs], "0");
}

TEST_F(VoteItemsTest, CancelEndsBothEditModes) {
  LoadThree();
  TItemEntry entry;
  items.EditRow(0, entry);
  entry.Activity = "kept";
  items.Cancel(entry);
  EXPECT_EQ(items.ItemTag(), -1);
  EXPECT_EQ(items.SubVoteTag(), -1);
  EXPECT_EQ(entry.SubVote, 0);
  // Cancel empties the text and resets the sub vote, but leaves the other values in the entry.
  EXPECT_EQ(entry.Activity, "kept");
  EXPECT_EQ(entry.Text, "");
}

}  // namespace
}  // namespace zr::votes
