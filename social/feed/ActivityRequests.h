// The item's own requests: joining its group and accepting a proposed
// picture. Slots and reply lines live only here.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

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

// The reply's slots (slot 0 the row count, slots 2 to 60 the columns).
std::optional<QStringList> LoadActivitiesPage(core::TServerObject& server,
                                              const TActivitiesPageAsk& ask);

// The date bound of a month shown by the navigator on `today`.
QDate ActivitiesDateBound(int Year, int Month, const QDate& today);

}  // namespace zr::social::feed
