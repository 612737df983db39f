// The menu of an inquiry access point as parallel columns: its entry row in
// insert or update mode, the row operations, filling from the load reply,
// the normalisation before a save and the per-item save slots.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/common/ItemTable.h"

namespace zr::apps {

class TInquiryMenu final : public TItemTable {
 public:
  static const TItemSlots kReplySlots;
  static const TItemSlots kSaveSlots;
  static const TCatalogueSlots kCatalogueSlots;

  // Insert when the item tag is -1, otherwise update that row; the entry
  // row is reset after an insert or update.
  TApplyOutcome Apply(TItemEntry& entry);
  // With a row: both tags take it and the entry row its values.
  bool EditRow(int row, TItemEntry& entry);
  void Reset(TItemEntry& entry);
  // Empties the fields but the activity and the hint; insert mode; the
  // sub-inquiry chooser back to "None" when a row's loading set it.
  void Cancel(TItemEntry& entry);
  // Every column emptied; the catalogues stay.
  void Clear();
  // Columns, tags and catalogues emptied, as an editor's opening does.
  void Empty();

  void Fill(const core::Reply& reply);
  // One entry per item in every column, numbers checked, "," replaced.
  void Normalise();
  void Write(QStringList& slotList) const;

  int ItemTag() const { return itemTag_; }
  int IDTag() const { return idTag_; }

 private:
  TApplyOutcome Insert(TItemEntry& entry);
  TApplyOutcome Update(TItemEntry& entry);

  int itemTag_ = -1;
  int idTag_ = -1;
  bool subInquiryFromRow_ = false;
};

// Before a save: a " " label for every CRM field without one, and "," made
// "." in the names, labels and expressions.
void NormaliseCrmFields(QStringList& names, QStringList& labels, QStringList& expressions);

}  // namespace zr::apps
