// The steps of one airtime purchase, shared by its payment and ordering units.
#pragma once

#include <QString>

#include "script/builtins/airtime/AirtimeOperatorRow.h"
#include "script/builtins/airtime/AirtimeTopUpDirect.h"

namespace zr::builtins {

// A failure with its status text; nothing more happens after it.
struct EAirtimeRefusal {
  QString Text;
};

struct TAirtimePurchase {
  interp::TRunState& Compiler;
  const TAirtimeTopUp& TopUp;
  TAirtimeOperator Operator = {};
  qint64 Collector = 0;
  double PlatformCommission = 0, RetailerCommission = 0;  // on Amount
  QString RefundNumber = {};
  bool BankRoute = false;
  QString ChargeCurrency = {};  // empty on the bank route
  int CreditType = 0;
  interp::TAllResultTypeExtended Charge = {};  // the payment's, then the refund's record
  QString BankAnswer = {};                     // the bank's answer (or its JSON form)
  // The gateway's outcome.
  bool Success = false;
  QString Message = {};
  QString Answer = {};  // the whole answer text
  QString TransactionId = {};
};

// Takes the payment on the purchase's route; raises EAirtimeRefusal when it is not taken.
void TakeBankPayment(TAirtimePurchase& Purchase);
void TakeCreditPayment(TAirtimePurchase& Purchase);

// Orders the top-up; Success, Message, Answer and TransactionId tell how it went.
void OrderTopUp(TAirtimePurchase& Purchase);

// The row of zrairtimetopups (Failed false) or zrairtimetopupsFailed; raises when not written.
void WriteTopUpRow(TAirtimePurchase& Purchase, bool Failed);

// Logs "Airtime_TopUp_Direct <Step>: " + Message when the interpreter debugs.
void LogTopUpStep(interp::TRunState& Compiler, const char* Step, const QString& Message);

}  // namespace zr::builtins
