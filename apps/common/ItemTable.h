// The per-item table of an access point (menu items, vote items): parallel
// columns, both chooser catalogues, the row operations both editors share,
// filling from a load reply and writing the per-item save slots.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/common/ItemCatalogue.h"
#include "apps/common/ParallelTable.h"
#include "core/request/RequestResult.h"

namespace zr::apps {

enum TItemColumn : int {
  ItemTexts,
  ItemStates,  // "1" ticked
  ItemIDs,
  SubInquiryNames,
  SubInquiryIDs,
  SubVoteNames,
  SubVoteIDs,
  Descriptions,
  Costs,
  Limits,
  Activities,
  Links,  // the vote items' tags
  ImageIDs,
  Hints,
  kItemColumns,
};

// The entry row under the columns. Chooser positions: -1 none chosen, 0 "None".
struct TItemEntry {
  QString ID, Text, Description, Cost, Limit, Activity, Link, ImageID, Hint;
  int SubInquiry = 0;
  int SubVote = 0;
};

// Where each column travels, in the load reply or in the save request.
struct TItemSlots {
  int Texts, IDs, States, Descriptions, SubInquiryIDs, SubVoteIDs, Costs, Limits, Activities, Links,
      ImageIDs, Hints;
};
struct TCatalogueSlots {
  int VoteIDs, VoteNames, InquiryIDs, InquiryNames;
};

inline const QString kItemExistsMessage = QStringLiteral("Item in list already.");
inline const QString kItemIDExistsMessage = QStringLiteral("Item ID in list already.");

// How an insert or update from the entry row ended.
enum class TApplyOutcome {
  Reset,     // no item text: back to insert mode
  Inserted,  // the new row is the last
  Updated,
  ItemExists,    // "Item in list already."; nothing changed
  ItemIDExists,  // "Item ID in list already."; nothing changed
};

// The refusal's message; empty for the other outcomes.
QString ApplyMessage(TApplyOutcome outcome);

class TItemTable {
 public:
  TItemTable();

  TParallelTable& Table() { return table_; }
  const TParallelTable& Table() const { return table_; }
  TItemCatalogue& Inquiries() { return inquiries_; }
  const TItemCatalogue& Inquiries() const { return inquiries_; }
  TItemCatalogue& Votes() { return votes_; }
  const TItemCatalogue& Votes() const { return votes_; }
  int Count() const { return table_.Size(ItemTexts); }
  QString Entry(int column, int row) const { return table_.Entry(column, row); }

  // Columns and catalogues replaced from the reply; "0" shown as "None" in
  // the cost, limit, activity and link columns.
  void Fill(const core::Reply& reply, const TItemSlots& slots, const TCatalogueSlots& catalogues);
  // One entry per item in each per-item slot; costs and limits as 32-bit
  // integers or "0"; identifiers in the item identifiers encoding.
  void Write(QStringList& slotList, const TItemSlots& slots) const;

  // The row's new position; the row itself when it cannot move.
  int MoveUp(int row);
  int MoveDown(int row);
  bool Remove(int row);
  void ClearColumns();
  // The entry row takes the row's values; the choosers the catalogue
  // positions of its chosen identifiers (-1 when not found).
  void LoadRow(int row, TItemEntry& entry) const;
  // The row's sub-inquiry or sub-vote takes the chooser's entry and identifier.
  void ChooseSubInquiry(int row, int position);
  void ChooseSubVote(int row, int position);

 protected:
  // Which sub chooser keeps its choice when the entry row sets both.
  enum class TSubWinner { Inquiry, Vote };
  // The entry row's values but the identifier into the row.
  void WriteEntry(int row, TItemEntry& entry, TSubWinner winner);
  // Every column to one entry per item, missing entries as a save takes them.
  void PadMissing();
  // Brings a column to one entry per item; missing entries take `fill`.
  void FitColumn(int column, const QString& fill) { table_.Fit(column, Count(), fill); }
  // Entries that are no 64-bit integer (and missing ones) become "0".
  void FitInt64Column(int column);
  // Missing and empty entries become "0".
  void FitNonEmptyColumn(int column);

 private:
  TParallelTable table_;
  TItemCatalogue inquiries_;
  TItemCatalogue votes_;
};

}  // namespace zr::apps
