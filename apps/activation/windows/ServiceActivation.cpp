// The road to the activation window.
#include "apps/activation/windows/ServiceActivation.h"

#include <utility>

#include "apps/activation/windows/ServicePayment.h"
#include "apps/common/windows/SharedWindow.h"

namespace zr::apps {
namespace {

// Sends each activation to the function held in this static when one is set, and otherwise to the
// shared TServicePayment window.
TActivateService& Override() {
  static TActivateService activate;
  return activate;
}

}  // namespace

core::records::TAllResultType ActivateService(qint64 AccountID, qint64 SertiveID, int SertiveType) {
  if (Override()) return Override()(AccountID, SertiveID, SertiveType);
  return SharedWindow<TServicePayment>().Activate(AccountID, SertiveID, SertiveType);
}

TScopedServiceActivation::TScopedServiceActivation(TActivateService activate)
    : previous_(std::exchange(Override(), std::move(activate))) {}

TScopedServiceActivation::~TScopedServiceActivation() {
  Override() = std::move(previous_);
}

}  // namespace zr::apps
