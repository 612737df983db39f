// One activity of a feed reply: the reply's columns (column k holding slot k,
// one entry per activity) read into an item's record.
#pragma once

#include <QStringList>
#include <array>

#include "social/feed/ActivityRecord.h"

namespace zr::social::feed {

inline constexpr int kActivityColumns = 61;
using TActivityColumnStore = std::array<QStringList, kActivityColumns>;

// The columns of a reply's slots, cut to the rows it holds.
TActivityColumnStore ActivityColumnsOf(const QStringList& replySlots, int* rows);

// Row `row` of the store into a fresh record; an entry a column lacks reads
// as empty text or 0.
TActivityRecord ActivityRecordOf(const TActivityColumnStore& columns, int row);

}  // namespace zr::social::feed
