// AIRTIME_TOPUP_DIRECT: who pays, what it costs, the payer's confirmation, then the purchase.
#pragma once

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

void AirtimeTopUpDirect(TBuiltinCall& Call);

}  // namespace zr::builtins
