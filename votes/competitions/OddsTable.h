// The odds types of one match as parallel columns: enabled and auto-update
// switches, and the cleaning and save of the changed rows.
#pragma once

#include <optional>
#include <vector>

#include "apps/common/ParallelTable.h"
#include "core/request/RequestResult.h"
#include "votes/competitions/ChangedRows.h"

namespace zr::votes {

// Visible columns first, then the hidden ones.
enum TOddsColumn : int {
  OddsAutoUpdate,
  OddsType,
  OddsNames,
  OddsValues,
  OddsItemID,
  OddsDisabled,
  OddsDisabledTemp,
  OddsAutoUpdateTemp,
  OddsUpdated,
  OddsDraw,
  OddsColumnCount
};
inline constexpr int kOddsVisibleColumns = OddsItemID;

const std::vector<TRowColumn>& OddsColumns();
const QStringList& OddsHeaders();
TFlagColumns OddsFlags();

class TOddsTable final {
 public:
  TOddsTable();

  apps::TParallelTable& Table() { return table_; }
  const apps::TParallelTable& Table() const { return table_; }
  int Rows() const { return table_.Size(0); }

  std::optional<int> Fill(const core::Reply& reply);
  void Clear() { table_.Clear(); }
  void SetEnabled(int row, bool enabled);
  void SetAutoUpdate(int row, bool on);
  bool Enabled(int row) const;
  bool AutoUpdate(int row) const;

  // Backquotes, then "&", out of the six sent lists; "," in names and values
  // becomes "*****" so the platform can split them.
  void Clean();

 private:
  apps::TParallelTable table_;
};

}  // namespace zr::votes
