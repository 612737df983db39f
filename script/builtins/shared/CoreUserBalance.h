// Balance reads the money built-ins share: the platform's balance requests and the account
// services' balance as the scripts see it.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class IServiceObject;
class TRunState;
}  // namespace zr::interp

namespace zr::builtins {

// The platform's reply for Account (the query's second "Password" key) to the balance request
// under "/ZR/BUSINESS/COMPILER/CREDIT/" + Path.
void AskBalancePlatform(interp::TRunState& Compiler, const QString& Path, qint64 Account,
                        const QString& Body, interp::TAllResultTypeExtended& Result);

// The balance service's answer: the whole part on success, else the amount and its reason.
void ReadBalanceText(interp::IServiceObject* Object, qint64 Account, const QString& Currency,
                     int CreditType, interp::TAllResultTypeExtended& Result);

// The session user's balance for the other money built-ins, without checks: in production the
// whole part (rounded down) in ResultString, else the platform's reply. On a borrowed service
// object, handed back on every path; exceptions leave the record as far as it was filled.
interp::TAllResultTypeExtended GetCoreUserBalance(interp::TRunState& Compiler,
                                                  const QString& Currency, int CreditType);

}  // namespace zr::builtins
