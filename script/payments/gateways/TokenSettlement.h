// Transfer-token settlement: the token id handed to the platform's settlement script.
#pragma once

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

// ResultBoolean when the script reported success; ResultString its message; ResultString1 its
// success flag as sent (only when present). Never raises.
interp::TAllResultTypeExtended SettleTransferToken(runtime::TServerObjectLight& Object,
                                                   qint64 TokenID);

}  // namespace zr::payments
