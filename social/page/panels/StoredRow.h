// One line of a panel's stored columns: a missing cell or an identifier that
// is no number throws, so a reader decides per panel what a bad line ends.
#pragma once

#include <QString>
#include <algorithm>
#include <stdexcept>

#include "core/records/ReferenceLists.h"
#include "social/page/panels/PanelTiles.h"

namespace zr::social::page::panels {

struct TBadLine : std::runtime_error {
  TBadLine() : std::runtime_error("unreadable panel line") {}
};

// A claimed row count bounded by the longest column, so a reply claiming
// more rows than it carries costs nothing.
inline int HeldLines(TStoredColumns fields, int rows) {
  qsizetype longest = 0;
  for (const QStringList& column : fields) longest = std::max(longest, column.size());
  return int(std::clamp<qsizetype>(rows, 0, longest));
}

class TStoredRow {
 public:
  TStoredRow(TStoredColumns fields, int line) : fields_(fields), line_(line) {}

  const QString& Text(int column) const {
    if (column < 0 || std::size_t(column) >= fields_.size() ||
        line_ >= fields_[std::size_t(column)].size())
      throw TBadLine();
    return fields_[std::size_t(column)][line_];
  }
  qint64 Id(int column) const {
    const auto value = core::SlotToInt64(Text(column));
    if (!value) throw TBadLine();
    return *value;
  }
  // An integer, or `fallback` when the cell is missing or no number.
  int IntOr(int column, int fallback) const {
    try {
      return int(core::SlotToInt64(Text(column)).value_or(fallback));
    } catch (const TBadLine&) {
      return fallback;
    }
  }

 private:
  TStoredColumns fields_;
  int line_;
};

}  // namespace zr::social::page::panels
