// The vote items' rules: texts compared folding only A-Z, a sub-vote wins
// over a sub-inquiry, activities keep "," as ".".
#include "votes/items/VoteItems.h"

#include "apps/common/ItemEntries.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::votes {
namespace {

using namespace zr::apps;
using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

}  // namespace

// Keeps the vote's items as rows of a parallel table and maps their columns to reply and save
// slots. An edit goes through a TItemEntry: EditRow loads a row and remembers it in itemTag_, and
// Apply then inserts or updates depending on that tag. subVoteTag_ separately remembers the row
// whose sub-vote is being chosen. Before a save, Normalise and then MakeSafeForJoining must run,
// and Write comes last.
const TItemSlots TVoteItems::kReplySlots{
    R::VoteItemTexts, R::VoteItemIDs, R::VoteItemStates, R::VoteItemDescriptions,
    R::SubInquiryIDs, R::SubVoteIDs,  R::PrimaryCosts,   R::VoteLimits,
    R::ActivityIDs,   R::Tags,        R::ImageIDs,       R::Hints};
const TItemSlots TVoteItems::kSaveSlots{
    S::VoteItemTexts, S::VoteItemIDs, S::VoteItemStates, S::VoteItemDescriptions,
    S::SubInquiryIDs, S::SubVoteIDs,  S::PrimaryCosts,   S::VoteLimits,
    S::ActivityIDs,   S::Tags,        S::ImageIDs,       S::Hints};
const TCatalogueSlots TVoteItems::kCatalogueSlots{R::VoteCatalogueIDs, R::VoteCatalogueNames,
                                                  R::InquiryCatalogueIDs, R::InquiryCatalogueNames};

// An empty text ends the edit without touching the table, but the entry's other fields keep their
// contents.
TApplyOutcome TVoteItems::Apply(TItemEntry& entry) {
  if (entry.Text.isEmpty()) {
    itemTag_ = -1;
    return TApplyOutcome::Reset;
  }
  return itemTag_ < 0 ? Insert(entry) : Update(entry);
}

TApplyOutcome TVoteItems::Insert(TItemEntry& entry) {
  TParallelTable& table = Table();
  // Letter case is ignored for A-Z, so "Tea" is refused when "TEA" is already there.
  if (table.Lookup(ItemTexts, entry.Text, TCaseRule::AsciiCase) >= 0)
    return TApplyOutcome::ItemExists;
  PadMissing();
  // In the order of TItemColumn.
  table.Append({entry.Text, QStringLiteral("1"), SmallestFreeIdentifier(table.Column(ItemIDs)),
                kNoneEntry, kNoneID, kNoneEntry, kNoneID, QStringLiteral(" "), kNoneEntry,
                kNoneEntry, kNoneEntry, kNoneEntry, kNoneID, kNoneID});
  // Only the text was taken from the entry. Anything typed for cost, limit or link is dropped here
  // and has to be set by editing the new row.
  Reset(entry);
  return TApplyOutcome::Inserted;
}

TApplyOutcome TVoteItems::Update(TItemEntry& entry) {
  TParallelTable& table = Table();
  const int row = itemTag_;
  const int textAt = table.Lookup(ItemTexts, entry.Text, TCaseRule::AsciiCase);
  // A match on the row itself is allowed, otherwise an item could not be saved with its text
  // unchanged.
  if (textAt >= 0 && textAt != row) return TApplyOutcome::ItemExists;
  WriteEntry(row, entry, TSubWinner::Vote);
  Reset(entry);
  return TApplyOutcome::Updated;
}

// Opens both edits on the same row, so the item and its sub-vote can be applied separately. A row
// out of range changes nothing.
bool TVoteItems::EditRow(int row, TItemEntry& entry) {
  if (row < 0 || row >= Count()) return false;
  LoadRow(row, entry);
  itemTag_ = row;
  subVoteTag_ = row;
  subVoteArea_ = true;
  return true;
}

void TVoteItems::Reset(TItemEntry& entry) {
  itemTag_ = -1;
  entry = TItemEntry{};
}

// Unlike Reset, this clears named fields one by one and also ends an open sub-vote choice.
void TVoteItems::Cancel(TItemEntry& entry) {
  for (QString* field :
       {&entry.Text, &entry.Cost, &entry.Limit, &entry.Description, &entry.Link, &entry.ImageID})
    field->clear();
  itemTag_ = -1;
  if (subVoteTag_ >= 0) {
    entry.SubVote = 0;
    subVoteTag_ = -1;
  }
}

void TVoteItems::SubVoteApply(TItemEntry& entry) {
  if (subVoteTag_ < 0) return;
  // The choice is stored first because SubVoteCancel wipes both the row tag and entry.SubVote.
  ChooseSubVote(subVoteTag_, entry.SubVote);
  SubVoteCancel(entry);
}

void TVoteItems::SubVoteCancel(TItemEntry& entry) {
  if (subVoteTag_ < 0) return;
  entry.SubVote = 0;
  subVoteTag_ = -1;
  subVoteArea_ = false;
}

void TVoteItems::Clear() {
  ClearColumns();
  Votes().ResetToNone();
  Inquiries().ResetToNone();
}

// Goes further than Clear: the catalogues are cleared instead of reset to their "none" state, and
// both edit tags are dropped so that no row number outlives the old table.
void TVoteItems::Empty() {
  ClearColumns();
  Votes().Clear();
  Inquiries().Clear();
  itemTag_ = -1;
  subVoteTag_ = -1;
  subVoteArea_ = true;
}

void TVoteItems::Fill(const core::Reply& reply) {
  TItemTable::Fill(reply, kReplySlots, kCatalogueSlots);
}

void TVoteItems::Normalise() {
  PadMissing();
  FitNonEmptyColumn(Activities);
  FitInt64Column(ImageIDs);
  // A hint keeps its text (the extended format), as the menu's does.
  FitNonEmptyColumn(Hints);
}

// A comma inside a value would shift the later entries once a column is joined. "Tea, black"
// becomes "Tea. black", and the change stays in the table after the save.
void TVoteItems::MakeSafeForJoining() {
  for (const int column : {ItemTexts, Descriptions, SubInquiryIDs, SubVoteIDs, Activities, Links,
                           Costs, Limits, Hints})
    Table().Replace(column, QStringLiteral(","), QStringLiteral("."));
}

void TVoteItems::Write(QStringList& slotList) const {
  TItemTable::Write(slotList, kSaveSlots);
}

}  // namespace zr::votes
