// A billing plan of an access point as its editor shows it: the record that
// the save sends, what a load returns, and which sections the status lock
// and the link rule leave enabled.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::apps {

// Access time expiry entries, by index.
const QStringList& ExpiryEntries();

// The plan as the editor's controls hold it; flags "1" when set.
struct TBillingPlan {
  bool Disabled = false;
  bool AllDates = true;
  QDate From, To;
  bool AllDays = true;
  std::array<bool, 7> Days{true, true, true, true, true, true, true};  // Monday first
  QString ZRCredit = QStringLiteral("0");
  QString Currency;  // the chosen currency entry
  int Expiry = 0;
  QString XValue = QStringLiteral("0");
  bool FirstAccessOnly = false;
  bool EachAccess = false;
  QString ExtCredit = QStringLiteral("0");
  bool AllTimes = true;
  QTime HourFrom, HourTo;
  int Channel = 0;  // 0 both, 1 native USSD only, 2 terminal only
  bool DenyMultiple = false;
  QString LinkID = QStringLiteral("0");
  QString OperatorID;
};

// Who saves it, for which access point.
struct TBillingPlanKey {
  qint64 ID = 0;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 AccessPointNEng = 0;
  int AccessPointType = 0;
};

// 42 slots: dates by ZRDate, hours as hours:minutes:seconds, empty costs
// and X value as "0", the currency's first 3 characters.
QStringList BillingSaveSlots(const TBillingPlanKey& key, const TBillingPlan& plan);

// A stored plan as a load returns it ("OK"). Choosers: "0" and an empty
// name first; -1 when the reply names no entry (currency, expiry, channel
// then keep what the editor shows).
struct TLoadedBillingPlan {
  TBillingPlan Plan;
  QString Currency;  // a prefix to look for; empty keeps the choice
  bool StatusLock = false;
  QStringList LinkIDs, LinkNames;
  int Link = 0;
  QStringList OperatorIDs, OperatorNames;
  int Operator = 0;
  int Expiry = -1;
  int Channel = -1;
};
// Dates and hours that do not parse become today and now.
std::optional<TLoadedBillingPlan> ReadBillingPlan(const core::Reply& reply, QDate today, QTime now);

// The editor's sections that can be locked.
struct TBillingSections {
  bool Status = true;
  bool Period = true;
  bool WeekDays = true;
  bool Cost = true;
  bool Type = true;
};
// The status lock: Status, Period and Week Days off, or all three on.
TBillingSections ApplyStatusLock(TBillingSections sections, bool locked);
// Week Days, Cost, Type and Period on, then off again when a plan is linked
// (link selector index 1 or more).
TBillingSections ApplyLinkRule(TBillingSections sections, int linkIndex);

}  // namespace zr::apps
