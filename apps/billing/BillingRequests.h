// The requests of an access point's billing plans: the paged list, delete,
// load and save, and the list's grid rows.
#pragma once

#include <QStringList>
#include <vector>

#include "apps/billing/BillingPlan.h"
#include "apps/common/GridModel.h"
#include "apps/common/OperationReply.h"
#include "apps/common/PagerReader.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kBillingListCommand = "ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST";
inline constexpr auto kBillingDeleteCommand = "ACCOUNT_USSD_ACCESS_POINTS_BILLING_DELETE";
inline constexpr auto kBillingLoadCommand = "ACCOUNT_USSD_ACCESS_POINTS_BILLING_LOAD";
inline constexpr auto kBillingSaveCommand = "ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE";

// 22 slots: account, access point, block.
QStringList BillingListSlots(qint64 AccountID, qint64 AccessPointNEng, int block);
// 12 slots: the plan.
QStringList BillingDeleteSlots(qint64 planID);
// 4 slots: the plan, account, "1".
QStringList BillingLoadSlots(qint64 planID, qint64 AccountID);

inline const QStringList kBillingGridHeaders{
    QStringLiteral("ZR Credit"), QStringLiteral("GSM Credit"), QStringLiteral("Currency"),
    QStringLiteral("Disabled"), QStringLiteral("Infos")};
// The list reply split by the pager convention.
TPagedReply ReadBillingList(const core::Reply& reply);
// One grid row per reply row, keyed by the plan; a "Disabled" value other
// than 0 or 1 ends the rows there.
std::vector<TGridRow> BillingGridRows(const TPagedReply& list);

// Failures are logged and returned.
std::optional<TPagedReply> LoadBillingList(core::TServerObject& server, qint64 AccountID,
                                           qint64 AccessPointNEng, int block);
core::RequestResult RequestBillingDelete(core::TServerObject& server, qint64 planID);
core::RequestResult RequestBillingLoad(core::TServerObject& server, qint64 planID,
                                       qint64 AccountID);
TOperationReply SaveBillingPlan(core::TServerObject& server, const TBillingPlanKey& key,
                                const TBillingPlan& plan);

}  // namespace zr::apps
