// The vote items of a vote service as parallel columns: the entry row with
// its edit mode and the sub-vote chooser's own, the row operations, filling
// from the load reply, normalising and writing the per-item save slots.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/common/ItemTable.h"

namespace zr::votes {

using apps::TApplyOutcome;
using apps::TItemEntry;

class TVoteItems final : public apps::TItemTable {
 public:
  static const apps::TItemSlots kReplySlots;
  static const apps::TItemSlots kSaveSlots;
  static const apps::TCatalogueSlots kCatalogueSlots;

  // Insert (only the item text is taken; the row is completed by editing
  // it) or apply to the row in edit mode; the entry row is reset after.
  TApplyOutcome Apply(TItemEntry& entry);
  // With a row: the entry row takes its values, the item box and the
  // sub-vote chooser enter edit mode, and the sub-vote area is enabled.
  bool EditRow(int row, TItemEntry& entry);
  void Reset(TItemEntry& entry);
  // Empties the fields but the activity and the hint; ends edit mode, and the
  // sub-vote chooser's.
  void Cancel(TItemEntry& entry);
  // The row in the chooser's edit mode takes its choice; the chooser goes
  // back to "None" and its area is disabled.
  void SubVoteApply(TItemEntry& entry);
  void SubVoteCancel(TItemEntry& entry);
  // Every column emptied; the choosers offer only "None".
  void Clear();
  // Columns, catalogues and modes emptied, as the editor's opening does.
  void Empty();

  void Fill(const core::Reply& reply);
  // On the main thread before a save: one entry per item in every column.
  void Normalise();
  // In the save task: "," made "." in the joined columns.
  void MakeSafeForJoining();
  void Write(QStringList& slotList) const;

  int ItemTag() const { return itemTag_; }
  int SubVoteTag() const { return subVoteTag_; }
  bool SubVoteAreaEnabled() const { return subVoteArea_; }

 private:
  TApplyOutcome Insert(TItemEntry& entry);
  TApplyOutcome Update(TItemEntry& entry);

  int itemTag_ = -1;
  int subVoteTag_ = -1;
  bool subVoteArea_ = true;
};

}  // namespace zr::votes
