// A credit transfer to the user registered with a phone number: through the platform server on
// clients, on the database in production.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// Writes into Result without clearing it first. FinancialCode is secret: it travels only in the
// request body or to the transfer service, never into a text of Result.
void Credit_Transfer(interp::TRunState& Compiler, const QString& PhoneNumber,
                     const QString& FinancialCode, double Amount, int CreditType,
                     const QString& Currency, interp::TAllResultTypeExtended& Result);

}  // namespace zr::builtins
