// AIRTIME_OPERATOR_ID: the user confirms or picks the operator of a phone number from the stored
// operator rows, then an amount with its price in the user's currency.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void AirtimeOperatorID(TBuiltinCall& Call);

}  // namespace zr::builtins
