// Activity replies for tests: rows whose every cell reads, with the cells a
// case needs set.
#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "core/request/RequestResult.h"
#include "social/feed/ActivityColumns.h"

namespace zr::social::feed::fixtures {

using TRowCells = std::map<int, QString>;

// Numbers "0", texts empty, then the row's own cells.
inline QStringList ActivityReplySlots(const std::vector<TRowCells>& rows) {
  QStringList slotList(kActivityColumnCount);
  slotList[0] = QString::number(rows.size());
  for (int slot = 2; slot < kActivityColumnCount; ++slot) {
    bool text = slot > 58;
    for (const TSlotCopy& copy : ActivityCopyOrder())
      if (copy.Slot == slot)
        text = copy.Kind == TSlotKind::Text || copy.Kind == TSlotKind::ReversedIDs ||
               copy.Kind == TSlotKind::Cost;
    for (const TRowCells& row : rows) {
      const auto cell = row.find(slot);
      slotList[slot] += (cell != row.end() ? cell->second
                         : text            ? QString()
                                           : QStringLiteral("0")) +
                        u'`';
    }
  }
  return slotList;
}

inline TActivityColumns ActivityColumnsOfRows(const std::vector<TRowCells>& rows) {
  return apps::neighbours::ReadActivityReply(core::Reply(ActivityReplySlots(rows)))->Columns;
}

}  // namespace zr::social::feed::fixtures
