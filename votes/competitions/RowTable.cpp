// The row tables' reading, switches and save slots.
#include "votes/competitions/RowTable.h"

namespace zr::votes {

// Binds one set of columns and flags to the shared fill, switch and save steps. The column vector
// is kept by address and must outlive the table.
TRowTable::TRowTable(const std::vector<TRowColumn>& columns, TFlagColumns flags)
    : table_(ColumnNames(columns)), columns_(&columns), flags_(flags) {}

std::optional<int> TRowTable::Fill(const core::Reply& reply) {
  return FillRows(table_, *columns_, flags_, reply);
}

// Leaves the updated flag alone: the row counts as changed while this flag differs from its loaded
// copy, so switching back undoes the change.
void TRowTable::SetEnabled(int row, bool enabled) {
  table_.Write(flags_.Disabled, row, enabled ? kFlagOff : kFlagOn);
}

void TRowTable::SetAutoUpdate(int row, bool on) {
  table_.Write(flags_.AutoUpdate, row, on ? kFlagOn : kFlagOff);
}

// Only an exact "0" counts as enabled; an empty text reads as disabled.
bool TRowTable::Enabled(int row) const {
  return table_.Entry(flags_.Disabled, row) == kFlagOff;
}

bool TRowTable::AutoUpdate(int row) const {
  return table_.Entry(flags_.AutoUpdate, row) == kFlagOn;
}

QStringList TRowTable::SaveSlots(const TRowTableKey& key, int headerSlot) const {
  return ChangedRowsSaveSlots(table_, *columns_, flags_, key, headerSlot);
}

}  // namespace zr::votes
