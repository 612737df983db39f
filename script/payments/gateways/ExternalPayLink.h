// External payment requests: a pending row in zrpaymentsrequests handed to the card portal
// (pay link) or to operator 37's wallet (pay call).
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"
#include "script/payments/gateways/GatewaySettings.h"
#include "script/payments/gateways/WalletChannel.h"
#include "script/services/AccountServices.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

inline constexpr int kCardPortalGateway = 2374;
inline constexpr int kWalletGateway = 2372;

using TPayLinkRequest = builtins::IAccountServices::TPayLink;

// The description sent for a request type; empty for an unknown one.
QString RequestTypeLabel(int RequestType);
// The whole amount charged: Amount + AmountFee rounded up.
QString ChargedTotal(double Amount, double AmountFee);

class TExternalPayLink final {
 public:
  explicit TExternalPayLink(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultBoolean when handed to the gateway; ResultInteger the request id; ResultString the
  // portal's transaction id or the pay token; ResultString1 the pay link. Database errors of the
  // card portal's row reach the caller.
  TAllResultTypeExtended GetExternalPayLink(const TPayLinkRequest& Request);

 private:
  void CardPortal(const TPayLinkRequest& Request, const QString& Label,
                  TAllResultTypeExtended& Result);
  void CardPortalRegister(const TPayLinkRequest& Request, const QString& Label, qint64 RequestID,
                          const QString& Currency, TAllResultTypeExtended& Result);
  QByteArray CardPortalForm(const TPayLinkRequest& Request, QString Label, qint64 RequestID,
                            const QString& Currency);
  void Wallet(const TPayLinkRequest& Request, const QString& Label, TAllResultTypeExtended& Result);
  bool WalletSteps(const TPayLinkRequest& Request, const QString& Label,
                   TAllResultTypeExtended& Result);
  void WalletPay(const TPayLinkRequest& Request, const QString& Label, qint64 RequestID,
                 const QString& PayToken, TAllResultTypeExtended& Result);

  QString CurrencyInUse(const TPayLinkRequest& Request);
  // Inserts the pending row; the id the database gave it.
  qint64 InsertRequest(const TPayLinkRequest& Request, const QString& Currency,
                       const QString& ResultMessage, const QString& PayToken, qint64 MemberNEng);
  void Log(const QString& Text);
  void LogSec(const QString& Text);
  void LogFailure(const char* Prefix, const QString& Request, const QString& Response,
                  const QString& Message);

  runtime::TServerObjectLight& object_;
  TGatewaySettings settings_ = TGatewaySettings::Current();
  TWalletChannel channel_;
  QString token_;
  QString lastRequest_, lastAnswer_;
};

}  // namespace zr::payments
