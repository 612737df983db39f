// The billing windows as their openers reach them: one shared window each,
// made on first use and reused.
#pragma once

#include <QtGlobal>

namespace zr::apps {

// "Billing list" of an access point, modal.
void OpenBillingList(qint64 AccessPointNEng, int AccessPointType);
// "Access Point Billing" on one plan (0 a new one), modal; its Validated.
bool OpenBillingPlan(qint64 ID, qint64 AccessPointNEng, int AccessPointType);

}  // namespace zr::apps
