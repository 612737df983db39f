// The shared per-item table.
#include "apps/common/ItemTable.h"

#include "apps/common/ItemEntries.h"
#include "apps/record/AccessPointValues.h"
#include "apps/record/ItemIdentifiers.h"

namespace zr::apps {
namespace {

// Keeps an access point's items as parallel columns, one row per item, beside the catalogues of
// inquiries and votes. Fill loads columns and catalogues from a reply, the row operations and
// WriteEntry change them, and Write lays the columns out in save slots. The number of item texts
// is the item count that the other columns are fitted to, so the texts must be set first.
QStringList ColumnNames() {
  // The names stand in the order of TItemColumn, whose values are used as column numbers.
  return {"Items",
          "States",
          "IDs",
          "SubInquiries",
          "SubInquiriesIDsSelected",
          "SubVotes",
          "SubVotesIDsSelected",
          "Descriptions",
          "Costs",
          "Limits",
          "Activities",
          "Links",
          "ImagesIDs",
          "Hints"};
}

QStringList FirstRows(const QStringList& column, int rows) {
  // Cuts surplus entries and pads missing ones with empty text: two entries for three rows gain
  // one empty entry.
  QStringList out = column.mid(0, rows);
  while (out.size() < rows) out.append(QString());
  return out;
}

QStringList TickStates(const QStringList& states, int items) {
  QStringList ticks;
  ticks.reserve(items);
  // Anything but "1", a missing state included, counts as not ticked: "1", "2" for three items
  // ticks only the first.
  for (int i = 0; i < items; ++i)
    ticks << FlagText(i < states.size() && states[i] == QStringLiteral("1"));
  return ticks;
}

}  // namespace

QString ApplyMessage(TApplyOutcome outcome) {
  if (outcome == TApplyOutcome::ItemExists) return kItemExistsMessage;
  if (outcome == TApplyOutcome::ItemIDExists) return kItemIDExistsMessage;
  return {};
}

TItemTable::TItemTable() : table_(ColumnNames()) {}

void TItemTable::Fill(const core::Reply& reply, const TItemSlots& s, const TCatalogueSlots& c) {
  const auto list = [&reply](int slot) { return ReadList(reply.Text(slot)); };
  // Goes first because Count(), used for the states below, is the size of this column.
  table_.SetColumn(ItemTexts, list(s.Texts));
  table_.SetColumn(ItemIDs, DecodeItemIdentifiers(reply.Text(s.IDs)));
  table_.SetColumn(ItemStates, TickStates(list(s.States), Count()));
  table_.SetColumn(Descriptions, list(s.Descriptions));
  table_.SetColumn(ImageIDs, list(s.ImageIDs));
  table_.SetColumn(Hints, list(s.Hints));
  // The catalogue must be loaded before NamesOf looks the chosen identifiers up in it; one it does
  // not list is shown as "None".
  votes_.Load(list(c.VoteIDs), list(c.VoteNames));
  table_.SetColumn(SubVoteIDs, list(s.SubVoteIDs));
  table_.SetColumn(SubVoteNames, votes_.NamesOf(table_.Column(SubVoteIDs)));
  votes_.InsertNone();
  inquiries_.Load(list(c.InquiryIDs), list(c.InquiryNames));
  table_.SetColumn(SubInquiryIDs, list(s.SubInquiryIDs));
  table_.SetColumn(SubInquiryNames, inquiries_.NamesOf(table_.Column(SubInquiryIDs)));
  inquiries_.InsertNone();
  table_.SetColumn(Costs, ZeroShownAsNone(list(s.Costs)));
  table_.SetColumn(Limits, ZeroShownAsNone(list(s.Limits)));
  table_.SetColumn(Activities, ZeroShownAsNone(list(s.Activities)));
  table_.SetColumn(Links, ZeroShownAsNone(list(s.Links)));
}

void TItemTable::Write(QStringList& slotList, const TItemSlots& s) const {
  // One count for all slots keeps entry k of each list belonging to item k, even if a column is
  // shorter or longer than the texts.
  const int items = Count();
  const auto join = [&](int column) { return PerItemList(table_.Column(column), items); };
  slotList[s.Texts] = join(ItemTexts);
  slotList[s.IDs] = EncodeItemIdentifiers(FirstRows(table_.Column(ItemIDs), items));
  slotList[s.States] = TickStates(table_.Column(ItemStates), items).join(u',');
  slotList[s.Descriptions] = join(Descriptions);
  slotList[s.SubInquiryIDs] = join(SubInquiryIDs);
  slotList[s.SubVoteIDs] = join(SubVoteIDs);
  slotList[s.Costs] = IntegerList(table_.Column(Costs), items);
  slotList[s.Limits] = IntegerList(table_.Column(Limits), items);
  slotList[s.Activities] = join(Activities);
  slotList[s.Links] = join(Links);
  slotList[s.ImageIDs] = join(ImageIDs);
  slotList[s.Hints] = join(Hints);
}

int TItemTable::MoveUp(int row) {
  // The first row and a row outside the table stay where they are.
  if (row <= 0 || row >= Count()) return row;
  table_.Swap(row, row - 1);
  return row - 1;
}

int TItemTable::MoveDown(int row) {
  // The last row cannot move: with three items, row 2 is returned unchanged.
  if (row < 0 || row >= Count() - 1) return row;
  table_.Swap(row, row + 1);
  return row + 1;
}

bool TItemTable::Remove(int row) {
  if (row < 0 || row >= Count()) return false;
  table_.Remove(row);
  return true;
}

void TItemTable::ClearColumns() {
  // Only the columns are emptied; both catalogues stay available to the choosers.
  table_.Clear();
}

void TItemTable::LoadRow(int row, TItemEntry& entry) const {
  entry.ID = Entry(ItemIDs, row);
  entry.Text = Entry(ItemTexts, row);
  entry.Description = Entry(Descriptions, row);
  entry.Cost = Entry(Costs, row);
  entry.Limit = Entry(Limits, row);
  entry.Activity = Entry(Activities, row);
  entry.Link = Entry(Links, row);
  entry.ImageID = Entry(ImageIDs, row);
  entry.Hint = Entry(Hints, row);
  // With catalogue identifiers 0, 7, 9, a stored 9 gives position 2 and a stored 0 gives "None" at
  // 0. An identifier not found gives -1, which WriteEntry takes as "leave the row's choice alone".
  entry.SubVote = votes_.PositionOf(Entry(SubVoteIDs, row));
  entry.SubInquiry = inquiries_.PositionOf(Entry(SubInquiryIDs, row));
}

void TItemTable::ChooseSubInquiry(int row, int position) {
  // Name and identifier come from the same position so that they stay a pair; a position outside
  // the catalogue writes "None" and "0".
  table_.Write(SubInquiryNames, row, inquiries_.NameAt(position));
  table_.Write(SubInquiryIDs, row, inquiries_.IDAt(position));
}

void TItemTable::ChooseSubVote(int row, int position) {
  table_.Write(SubVoteNames, row, votes_.NameAt(position));
  table_.Write(SubVoteIDs, row, votes_.IDAt(position));
}

void TItemTable::FitInt64Column(int column) {
  // Fitting first gives the loop an entry to test for every item. A text such as "12a" or "None"
  // then becomes "0".
  FitColumn(column, kNoneID);
  for (int i = 0; i < Count(); ++i)
    if (!IsInt64(table_.Entry(column, i))) table_.Write(column, i, kNoneID);
}

void TItemTable::WriteEntry(int row, TItemEntry& entry, TSubWinner winner) {
  table_.Write(ItemTexts, row, entry.Text);
  table_.Write(Descriptions, row, entry.Description);
  // A row keeps at most one of the two choices when both are set. With sub-inquiry 2, sub-vote 3
  // and Inquiry as winner, the sub-vote becomes 0 and is written as "None". The caller's entry
  // changes too, and this must precede the writes below.
  if (entry.SubInquiry > 0 && entry.SubVote > 0)
    (winner == TSubWinner::Inquiry ? entry.SubVote : entry.SubInquiry) = 0;
  // A negative position skips the write, so a stored identifier that the catalogue lacks survives
  // an edit of the other fields.
  if (entry.SubInquiry >= 0) ChooseSubInquiry(row, entry.SubInquiry);
  if (entry.SubVote >= 0) ChooseSubVote(row, entry.SubVote);
  table_.Write(Costs, row, entry.Cost);
  table_.Write(Limits, row, entry.Limit);
  table_.Write(Activities, row, entry.Activity);
  table_.Write(Links, row, entry.Link);
  table_.Write(ImageIDs, row, entry.ImageID);
  table_.Write(Hints, row, entry.Hint);
}

void TItemTable::PadMissing() {
  // A missing state is padded as ticked, whereas TickStates reads a missing one as not ticked, so
  // padding before Write changes what is sent. The texts are not padded because they define the
  // count.
  FitColumn(ItemStates, QStringLiteral("1"));
  FitColumn(ItemIDs, QString());
  FitColumn(SubInquiryNames, kNoneEntry);
  FitColumn(SubVoteNames, kNoneEntry);
  FitColumn(Descriptions, QStringLiteral(" "));
  for (const int column :
       {SubInquiryIDs, SubVoteIDs, Costs, Limits, Activities, Links, ImageIDs, Hints})
    FitColumn(column, kNoneID);
}

void TItemTable::FitNonEmptyColumn(int column) {
  FitColumn(column, kNoneID);
  // Unlike FitInt64Column, this keeps any text that is not empty, numeric or not.
  for (int i = 0; i < Count(); ++i)
    if (table_.Entry(column, i).isEmpty()) table_.Write(column, i, kNoneID);
}

}  // namespace zr::apps
