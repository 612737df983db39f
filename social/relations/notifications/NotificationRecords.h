// The notification centre's flows and the parts of its list rows that the
// loads read to compute their slots.
#pragma once

#include <QtGlobal>
#include <vector>

namespace zr::social::relations {

// DisplayingAlert: the flow the callout shows.
enum class TFlow : int {
  None = 0,
  Notifications = 1,
  Invitations = 2,
  Sales = 3,
  Chats = 4,
  Sponsors = 5
};

// One row of DataRepeaterNotifs, DataRepeaterSales, DataRepeaterMessenger or
// of the invitation rows; a released row is no longer in use.
struct TNotificationRow {
  TFlow Flow = TFlow::Notifications;
  int Relevance = 0;
  qint64 IDDateTime = 0;
  qint64 NEng = 0;
  qint64 UserID = 0;
  bool InUse = true;
};

using TNotificationRows = std::vector<TNotificationRow>;

// Rows of relevance 2 or more ("high") feed the main pages, the others the
// circle (relevance-0) pages.
inline bool HighRelevance(const TNotificationRow& row) {
  return row.Relevance >= 2;
}

// Rows in use of the shown flow and relevance side.
int RowsInUse(const TNotificationRows& rows, TFlow flow, bool high);
// Rows in use below relevance 2 in the notification or sponsor flow.
int CircleRowsInUse(const TNotificationRows& rows);
// The greatest IDDateTime of the rows counted as above; 0 when none.
qint64 GreatestIDDateTime(const TNotificationRows& rows, TFlow flow, bool high);
qint64 GreatestCircleIDDateTime(const TNotificationRows& rows);
// The greatest NEng of the rows in use; 0 when none.
qint64 GreatestNEng(const TNotificationRows& rows);

}  // namespace zr::social::relations
