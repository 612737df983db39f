// Exchange rates between currencies: the direct row of the pair, else the cross rate through EUR.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

class TCurrencyRates final {
 public:
  explicit TCurrencyRates(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultDouble: EquivCurrency units for one BaseCurrency unit. Never raises.
  TAllResultTypeExtended GetCurrencyRate(const QString& BaseCurrency, const QString& EquivCurrency);
  // ResultDouble: Amount in EquivCurrency; ResultDouble1: the rate. Never raises.
  TAllResultTypeExtended GetCurrencyRateAmount(const QString& BaseCurrency,
                                               const QString& EquivCurrency, double Amount);

 private:
  // The rate, or 0 when the table gives none; raises on database errors.
  double Rate(const QString& Base, const QString& Equiv, bool AmountForm);
  double DirectRate(const QString& Base, const QString& Equiv);
  double CrossRate(const QString& Base, const QString& Equiv, bool AmountForm);

  runtime::TServerObjectLight& object_;
};

// The answer when no rate exists.
inline const QString kNoExchange =
    QStringLiteral("Can not complete exchange, can not exchange currency");

}  // namespace zr::payments
