// Counting and maxima over the centre's rows, for the load slots.
#include "social/relations/notifications/NotificationRecords.h"

#include <algorithm>

namespace zr::social::relations {
namespace {

// Reads a caller's row vector without changing it, and leaves rows no longer in use out of each
// result. The flow and the relevance threshold of 2 divide the rest: the per-flow functions take
// one flow on one side of the threshold, the circle functions merge notifications and sponsors
// below it. A count and its matching maximum test the same conditions, so a change to one belongs
// in the other too.
bool CircleFlow(TFlow flow) {
  return flow == TFlow::Notifications || flow == TFlow::Sponsors;
}

// The maximum starts from 0, so an empty selection and one holding only negative values both give
// 0.
template <class Keep>
qint64 Greatest(const TNotificationRows& rows, Keep keep, qint64 TNotificationRow::*field) {
  qint64 greatest = 0;
  for (const TNotificationRow& row : rows)
    if (row.InUse && keep(row)) greatest = std::max(greatest, row.*field);
  return greatest;
}

}  // namespace

int RowsInUse(const TNotificationRows& rows, TFlow flow, bool high) {
  return int(std::count_if(rows.begin(), rows.end(), [&](const TNotificationRow& row) {
    return row.InUse && row.Flow == flow && HighRelevance(row) == high;
  }));
}

int CircleRowsInUse(const TNotificationRows& rows) {
  return int(std::count_if(rows.begin(), rows.end(), [](const TNotificationRow& row) {
    return row.InUse && CircleFlow(row.Flow) && !HighRelevance(row);
  }));
}

qint64 GreatestIDDateTime(const TNotificationRows& rows, TFlow flow, bool high) {
  return Greatest(
      rows,
      [&](const TNotificationRow& row) { return row.Flow == flow && HighRelevance(row) == high; },
      &TNotificationRow::IDDateTime);
}

qint64 GreatestCircleIDDateTime(const TNotificationRows& rows) {
  return Greatest(
      rows, [](const TNotificationRow& row) { return CircleFlow(row.Flow) && !HighRelevance(row); },
      &TNotificationRow::IDDateTime);
}

// Neither flow nor relevance narrows this maximum; a caller who wants it for chats alone has to
// pass chat rows alone.
qint64 GreatestNEng(const TNotificationRows& rows) {
  return Greatest(
      rows, [](const TNotificationRow&) { return true; }, &TNotificationRow::NEng);
}

}  // namespace zr::social::relations
