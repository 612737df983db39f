// Payment status checks: the operator of a payment request is asked how it went, the request is
// recorded as paid or failed, and a request this check moved to paid settles its transfer token.
#pragma once

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/gateways/GatewaySettings.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TPaymentStatus final {
 public:
  explicit TPaymentStatus(runtime::TServerObjectLight& Object) : object_(Object) {}

  // AccountID 0 searches every account. Never raises.
  TAllResultTypeExtended CheckPaymentStatus(qint64 AccountID, qint64 ZRPaymentID);
  // Operator 36's mobile-money status gateway.
  TAllResultTypeExtended CheckMTNPaymentStatus(qint64 AccountID, qint64 ZRPaymentID);
  // Operator 37's wallet status.
  TAllResultTypeExtended OrangeMoneyPaymentStatus(qint64 ZRPaymentID);

  // True after a check whose own conditional update moved the request to paid: only such a
  // check settles, so a second or concurrent check settles nothing.
  bool MovedToPaid() const { return movedToPaid_; }

 private:
  void MobileMoneyAsk(qint64 ID, const QString& SPID, const QString& Msisdn,
                      const QString& Password, TAllResultTypeExtended& Result);
  void WalletSteps(qint64 ID, TAllResultTypeExtended& Result);
  void WalletOutcome(qint64 ID, const QString& Reply, TAllResultTypeExtended& Result);
  // Status and Information of a request not yet paid; true when it changed the row.
  bool Record(qint64 ID, const QString& Status, const QString& Information, const QString& TxnID);
  void SettleToken(qint64 ID);

  runtime::TServerObjectLight& object_;
  TGatewaySettings settings_ = TGatewaySettings::Current();
  bool movedToPaid_ = false;
  QString lastAnswer_;
};

}  // namespace zr::payments
