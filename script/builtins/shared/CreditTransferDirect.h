// A credit transfer between two named accounts: through the platform on clients, on the database
// in production. The direct-transfer and sponsoring built-ins call it.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

struct TDirectTransfer {
  qint64 AccountIDFrom = 0;  // replaced by the owner's account unless the holding account runs
  qint64 AccountIDTo = 0;
  QString FinancialCode;  // secret: only in the request body or to the transfer service
  double Amount = 0;
  int CreditType = 0;
  QString Currency, TransactionReference;
  qint64 SocialGroupID = 0;
  QString ItemDesignation, ItemDescription;
  int QrID = 0, FinancialOperatorMemberID = 0, CreditTypeOutput = -1;
  QString SystemReference, Options;
};

// The transfer's record: its status text in ResultString; an error as "0," + message with the
// message in Errors. Unchanged when the run was aborted or has exited.
interp::TAllResultTypeExtended Credit_Transfer_Direct(interp::TRunState& Compiler,
                                                      const TDirectTransfer& Transfer);

}  // namespace zr::builtins
