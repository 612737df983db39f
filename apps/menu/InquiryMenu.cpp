// The inquiry menu's rules: texts and identifiers compared in any case, a
// sub-inquiry wins over a sub-vote, activities keep "," as "*".
#include "apps/menu/InquiryMenu.h"

#include "apps/common/ItemEntries.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::apps {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Edits the menu's item table through a single entry row: with itemTag_ at -1 Apply inserts, and
// after EditRow it updates the tagged row. Both paths refuse duplicates before they write
// anything, then call Reset, which returns to insert mode. Before a save, Normalise has to run
// ahead of Write, since it evens out the columns and replaces the commas that would split entries.
QString OrNone(const QString& text) {
  return text.isEmpty() ? kNoneEntry : text;
}

}  // namespace

const TItemSlots TInquiryMenu::kReplySlots{
    R::MenuTexts,     R::MenuIDs,    R::MenuStates,   R::MenuDescriptions,
    R::SubInquiryIDs, R::SubVoteIDs, R::PrimaryCosts, R::AccessLimits,
    R::ActivityIDs,   R::Links,      R::ImageIDs,     R::Hints};
const TItemSlots TInquiryMenu::kSaveSlots{
    S::MenuTexts,     S::MenuIDs,    S::MenuStates,   S::MenuDescriptions,
    S::SubInquiryIDs, S::SubVoteIDs, S::PrimaryCosts, S::AccessLimits,
    S::ActivityIDs,   S::Links,      S::ImageIDs,     S::Hints};
const TCatalogueSlots TInquiryMenu::kCatalogueSlots{
    R::VoteCatalogueIDs, R::VoteCatalogueNames, R::InquiryCatalogueIDs, R::InquiryCatalogueNames};

TApplyOutcome TInquiryMenu::Apply(TItemEntry& entry) {
  // Only the tags are dropped here; the entry's other fields keep their values.
  if (entry.Text.isEmpty()) {
    itemTag_ = -1;
    idTag_ = -1;
    return TApplyOutcome::Reset;
  }
  return itemTag_ < 0 ? Insert(entry) : Update(entry);
}

// Takes the text, ID, cost, limit, activity and link from the entry; the other columns get fixed
// starting values.
TApplyOutcome TInquiryMenu::Insert(TItemEntry& entry) {
  TParallelTable& table = Table();
  if (table.Lookup(ItemTexts, entry.Text, TCaseRule::AnyCase) >= 0)
    return TApplyOutcome::ItemExists;
  if (!entry.ID.isEmpty() && table.Lookup(ItemIDs, entry.ID, TCaseRule::AnyCase) >= 0)
    return TApplyOutcome::ItemIDExists;
  // Columns must be equally long before the append: with 3 texts but 2 hints, the new hint would
  // land on the third item instead of the fourth.
  PadMissing();
  const QString id = entry.ID.isEmpty() ? SmallestFreeIdentifier(table.Column(ItemIDs)) : entry.ID;
  // In the order of TItemColumn.
  table.Append({entry.Text, QStringLiteral("1"), id, kNoneEntry, kNoneID, kNoneEntry, kNoneID,
                QStringLiteral(" "), OrNone(entry.Cost), OrNone(entry.Limit),
                OrNone(entry.Activity), OrNone(entry.Link), kNoneID, kNoneID});
  Reset(entry);
  return TApplyOutcome::Inserted;
}

TApplyOutcome TInquiryMenu::Update(TItemEntry& entry) {
  TParallelTable& table = Table();
  const int row = itemTag_;
  const int textAt = table.Lookup(ItemTexts, entry.Text, TCaseRule::AnyCase);
  // Finding the text on the edited row itself is no duplicate: while row 2 is edited, a match at 2
  // passes and a match at 0 is refused.
  if (textAt >= 0 && textAt != row) return TApplyOutcome::ItemExists;
  const int idAt = table.Lookup(ItemIDs, entry.ID, TCaseRule::AnyCase);
  if (idAt >= 0 && idAt != idTag_) return TApplyOutcome::ItemIDExists;
  // Written only after both checks, so a refused update leaves the row untouched.
  table.Write(ItemIDs, idTag_, entry.ID);
  WriteEntry(row, entry, TSubWinner::Inquiry);
  Reset(entry);
  return TApplyOutcome::Updated;
}

bool TInquiryMenu::EditRow(int row, TItemEntry& entry) {
  if (row < 0 || row >= Count()) return false;
  itemTag_ = row;
  idTag_ = row;
  LoadRow(row, entry);
  subInquiryFromRow_ = true;
  return true;
}

void TInquiryMenu::Reset(TItemEntry& entry) {
  itemTag_ = -1;
  idTag_ = -1;
  subInquiryFromRow_ = false;
  entry = TItemEntry{};
}

void TInquiryMenu::Cancel(TItemEntry& entry) {
  for (QString* field : {&entry.ID, &entry.Text, &entry.Cost, &entry.Limit, &entry.Description,
                         &entry.Link, &entry.ImageID})
    field->clear();
  itemTag_ = -1;
  idTag_ = -1;
  // A sub-inquiry that did not come from EditRow survives the cancel.
  if (subInquiryFromRow_) entry.SubInquiry = 0;
  subInquiryFromRow_ = false;
}

void TInquiryMenu::Clear() {
  ClearColumns();
}

void TInquiryMenu::Empty() {
  ClearColumns();
  Inquiries().Clear();
  Votes().Clear();
  itemTag_ = -1;
  idTag_ = -1;
  subInquiryFromRow_ = false;
}

void TInquiryMenu::Fill(const core::Reply& reply) {
  TItemTable::Fill(reply, kReplySlots, kCatalogueSlots);
}

void TInquiryMenu::Normalise() {
  // Comes first so that the checks below find an entry for each item.
  PadMissing();
  FitInt64Column(Costs);
  FitNonEmptyColumn(Activities);
  FitInt64Column(ImageIDs);
  FitNonEmptyColumn(Hints);
  const QString comma = QStringLiteral(",");
  // Hints too: an unquoted "," would shift every later hint.
  for (const int column :
       {Descriptions, ItemTexts, SubInquiryIDs, SubVoteIDs, Links, Costs, Limits, ImageIDs, Hints})
    Table().Replace(column, comma, QStringLiteral("."));
  // Activities get their own mark: "1,2" becomes "1*2", while a text "Yes, now" becomes "Yes.
  // now".
  Table().Replace(Activities, comma, QStringLiteral("*"));
}

void TInquiryMenu::Write(QStringList& slotList) const {
  TItemTable::Write(slotList, kSaveSlots);
}

// With 3 names and 1 label, two " " labels are added. Surplus labels are not cut, and expressions
// are not padded.
void NormaliseCrmFields(QStringList& names, QStringList& labels, QStringList& expressions) {
  while (labels.size() < names.size()) labels.append(QStringLiteral(" "));
  for (QStringList* list : {&names, &labels, &expressions})
    ReplaceInEntries(*list, QStringLiteral(","), QStringLiteral("."));
}

}  // namespace zr::apps
