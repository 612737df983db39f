// The balance family: balances of the session's user, of the code's owner and, for the platform's
// own scripts, of any account; read on the database in production, asked of the platform
// elsewhere.
#pragma once

#include <QString>
#include <vector>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/shared/CoreUserBalance.h"

namespace zr::builtins {

void RegisterBalanceBuiltins(interp::TBuiltinRegistry& Registry);

// Every balance row of Account in production, "***"-joined, fields "*"-joined; six made-up rows
// in the account's default currency when it has none. Raises before any statement when a list
// is malformed; database errors pass to the caller.
QString BalanceListText(TRunState& Compiler, qint64 Account, const QString& Currencies,
                        const QString& CreditTypes);

}  // namespace zr::builtins
