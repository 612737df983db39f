// Asks the airtime service which operator serves a phone number and keeps the answer as a new
// operator row. An interpreter operation that no built-in calls.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// After an answer: ResultBoolean true with the row written, or false with the service's
// error_txt in ResultString and Errors. A failed exchange leaves a fresh record, only logged.
interp::TAllResultTypeExtended AirtimeXferToPartnerGetOperator(interp::TRunState& Compiler,
                                                               const QString& PhoneCode,
                                                               const QString& PhoneNumber);

}  // namespace zr::builtins
