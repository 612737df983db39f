// Where the airtime service and the payment gateways are, and the platform's login at the
// service: [Deployment] settings (ZR_<KEY> overrides). An address left empty refuses the call.
#pragma once

#include <QString>

namespace zr::builtins {

// The value of the key; Login and Token keep the values the service was set up with. Raises
// EZRException "<key> not configured" for an empty value, so nothing is sent.
QString AirtimeSetting(const char* Key);

}  // namespace zr::builtins
