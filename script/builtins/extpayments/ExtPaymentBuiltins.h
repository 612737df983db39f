// The external-payments family: a customer's payment placed with an outside operator for the
// application's owner account, and the mobile-money payment's state.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void RegisterExtPaymentBuiltins(interp::TBuiltinRegistry& Registry);

}  // namespace zr::builtins
