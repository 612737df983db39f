// The odds types of one match as parallel columns: enabled and auto-update
// switches, and the cleaning and save of the changed rows.
#pragma once

#include <optional>
#include <vector>

#include "votes/competitions/RowTable.h"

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

class TOddsTable final : public TRowTable {
 public:
  TOddsTable();

  // Backquotes, then "&", out of the six sent lists; "," in names and values
  // becomes "*****" so the platform can split them.
  void Clean();
};

}  // namespace zr::votes
