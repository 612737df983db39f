// The charge's texts shown to the user: the request line, the insufficient-balance screen and
// the notification of a charge.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinRow.h"

namespace zr::builtins {

// Requester + " wants to access your credit (amount currency)", in the session's language;
// empty for a language other than "EN" and "FR".
QString ChargeRequestLine(const QString& Language, const QString& Requester, const QString& Amount,
                          const QString& Currency);

// The notification sent with the collection; empty for other languages.
QString ChargeNotice(const QString& Language, const QString& Requester, const QString& Amount,
                     const QString& Currency);

// Shows the insufficient-balance screen and waits for any answer; false when the run was
// aborted and the call must end with the input's result.
bool InsufficientBalanceScreen(TBuiltinCall& Call, const QString& RequestLine);

}  // namespace zr::builtins
