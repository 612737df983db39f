// The matches and odds tables alike: parallel columns read from a load reply
// by their column table, the enabled and auto-update switches, and the save
// slots of the changed rows.
#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/ParallelTable.h"
#include "core/request/RequestResult.h"
#include "votes/competitions/ChangedRows.h"

namespace zr::votes {

class TRowTable {
 public:
  apps::TParallelTable& Table() { return table_; }
  const apps::TParallelTable& Table() const { return table_; }
  int Rows() const { return table_.Size(0); }
  QString Entry(int column, int row) const { return table_.Entry(column, row); }

  // None when slot 0 is no number (the rows stay empty).
  std::optional<int> Fill(const core::Reply& reply);
  void Clear() { table_.Clear(); }
  void SetEnabled(int row, bool enabled);
  void SetAutoUpdate(int row, bool on);
  bool Enabled(int row) const;
  bool AutoUpdate(int row) const;

  // The 32 save slots: the changed rows only, the vote header at `headerSlot`.
  QStringList SaveSlots(const TRowTableKey& key, int headerSlot) const;

 protected:
  TRowTable(const std::vector<TRowColumn>& columns, TFlagColumns flags);

  apps::TParallelTable table_;

 private:
  const std::vector<TRowColumn>* columns_;
  TFlagColumns flags_;
};

}  // namespace zr::votes
