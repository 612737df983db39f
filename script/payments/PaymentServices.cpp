// The factory the service objects call to make their account and payment services.
#include "script/payments/PaymentServices.h"

#include "script/payments/AccountServicesDispatch.h"
#include "script/runtime/service/ServerObjectLight.h"

namespace zr::payments {
namespace {

std::unique_ptr<builtins::IAccountServices> MakeAccountServices(
    runtime::TServerObjectLight& Object) {
  return std::make_unique<TAccountServices>(Object);
}

}  // namespace

void RegisterPaymentServices() {
  runtime::TServerObjectLight::SetAccountServicesFactory(&MakeAccountServices);
}

}  // namespace zr::payments
