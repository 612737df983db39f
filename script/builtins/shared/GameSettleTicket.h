// Settlement of one game ticket: its gain (whole or by a percentage) or its refunded stake paid
// from the organiser's account to the holder's, then recorded on the ticket.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// Fills Result: "1, Successful.", a refusal or the transfer's own text, "0," + an error's
// message, or the platform's reply outside production. On the database the ticket is locked
// for the transfer and its update, which commit together.
void Game_Settle_Ticket(interp::TRunState& Compiler, const QString& TicketID,
                        const QString& FinancialCode, int CreditType, int PartialPercentage,
                        interp::TAllResultTypeExtended& Result);

}  // namespace zr::builtins
