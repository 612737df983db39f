// Shared billing windows.
#include "apps/billing/windows/BillingWindows.h"

#include "apps/billing/windows/ZRServicesBilling.h"
#include "apps/billing/windows/ZRServicesBillingList.h"
#include "apps/common/windows/SharedWindow.h"

namespace zr::apps {

// Both openers pass their arguments to the one shared window of its type, whose Prepare then runs
// for the new access point, and block until that window closes.
void OpenBillingList(qint64 AccessPointNEng, int AccessPointType) {
  SharedWindow<TZRServicesBillingList>().Open(AccessPointNEng, AccessPointType);
}

bool OpenBillingPlan(qint64 ID, qint64 AccessPointNEng, int AccessPointType) {
  return SharedWindow<TZRServicesBilling>().Open(ID, AccessPointNEng, AccessPointType);
}

}  // namespace zr::apps
