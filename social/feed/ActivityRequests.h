// The feed's request: a page of activities, or only those newer than the
// latest one shown. Slots and reply lines live only here.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "social/feed/ActivityColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

// The feed page's request: the page shown, the items already shown (their
// NEng joined by ","), the group and the navigator's date bound.
struct TActivitiesPageAsk {
  qint64 PageAccountID = 0;
  qint64 PageUserID = 0;
  qint64 UserIDRoot = 0;
  int NBActivitiesOld = 0;
  QString ShownIDs;
  qint64 ActivityID = 0;
  bool SelfActivitiesOnly = false;
  qint64 GroupID = 0;
  qint64 AccountID = 0;
  // The last day of the navigator's month, or today in the current month.
  QDate DateBound;
};

// The check for activities newer than LatestSelfActivity, asked as the
// signed-in account.
struct TActivitiesNewAsk {
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  qint64 LatestSelfActivity = 0;
  qint64 ActivityID = 0;
  bool SelfActivitiesOnly = false;
  qint64 GroupID = 0;
};

// None when the exchange fails or its count is no number.
std::optional<TActivityReply> LoadActivitiesPage(core::TServerObject& server,
                                                 const TActivitiesPageAsk& ask);
std::optional<TActivityReply> LoadActivitiesNew(core::TServerObject& server,
                                                const TActivitiesNewAsk& ask);

// The date bound of a month shown by the navigator on `today`.
QDate ActivitiesDateBound(int Year, int Month, const QDate& today);

}  // namespace zr::social::feed
