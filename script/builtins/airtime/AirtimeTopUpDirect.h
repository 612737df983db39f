// One airtime purchase: the payment (platform credit or the bank billing route), the top-up at
// the operator's gateway, the record of it, and the refund and notice when it fails.
#pragma once

#include <QString>

#include "script/builtins/frame/BuiltinCall.h"

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

struct TAirtimeTopUp {
  qint64 AccountIDPayer = 0;
  QString FinancialCode;  // secret: only to the database's hash
  QString PhoneNumber;
  double Amount = 0;             // in the operator's currency
  double ChargePayerAmount = 0;  // in the charge currency
  QString OperatorID;
  QString ExtFinancialOperatorID, ExtFinancialOperatorDetails;
};

// "1::" + charge + "::" + currency + "::" + amount + "::" + API currency + "::" + message with
// ResultBoolean true; the failure texts otherwise. Untouched when the run was aborted or ended.
interp::TAllResultTypeExtended Airtime_TopUp_Direct(interp::TRunState& Compiler,
                                                    const TAirtimeTopUp& TopUp);

}  // namespace zr::builtins
