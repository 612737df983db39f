// Rates read from the rates table, whose rows are all based on EUR; no rounding anywhere.
#include "script/payments/CurrencyRates.h"

#include "script/payments/query/PaymentQuery.h"

namespace zr::payments {

// Looks for one row holding the pair in either direction; 0 means no usable rate and sends Rate on
// to the cross rate.
double TCurrencyRates::DirectRate(const QString& Base, const QString& Equiv) {
  TPaymentQuery query(object_);
  query.Open({QStringLiteral("SELECT Rate FROM ZRCurrenciesRates WHERE"), QStringLiteral("("),
              QStringLiteral("(BaseCurrencyCode=:Base AND EquivCurrencyCode=:Equiv)"),
              QStringLiteral("OR"),
              QStringLiteral("(EquivCurrencyCode=:Base2 AND BaseCurrencyCode=:Equiv2)"),
              QStringLiteral(")"), QStringLiteral("LIMIT 1")},
             {{"Base", Base}, {"Equiv", Equiv}, {"Base2", Base}, {"Equiv2", Equiv}});
  if (query.Empty()) return 0;
  const double rate = query.Rows().FieldByNameDouble(QStringLiteral("Rate"));
  // A zero or unreadable rate is no rate: its inverse would be infinite.
  if (rate <= 0) return 0;
  // A row EUR to X of 1.25 gives 1.25 when Base is EUR and 1 / 1.25 = 0.8 when Base is X. The
  // upper-casing lets a lower-case eur count as EUR.
  return Base.toUpper() == QLatin1String("EUR") ? rate : 1 / rate;
}

// Goes through EUR for two other currencies: with Base at 1.25 and Equiv at 10 per EUR, one Base
// is worth 10 / 1.25 = 8 Equiv. AmountForm changes only the spacing of the statement, not the rows
// it finds.
double TCurrencyRates::CrossRate(const QString& Base, const QString& Equiv, bool AmountForm) {
  TPaymentQuery query(object_);
  query.Open(
      {AmountForm ? QStringLiteral("SELECT Rate, EquivCurrencyCode FROM ZRCurrenciesRates WHERE "
                                   "BaseCurrencyCode=\"EUR\" ")
                  : QStringLiteral("SELECT Rate, EquivCurrencyCode FROM ZRCurrenciesRates WHERE "
                                   "BaseCurrencyCode = \"EUR\" "),
       QStringLiteral("AND (EquivCurrencyCode=:Equiv OR EquivCurrencyCode=:Base) ")},
      {{"Equiv", Equiv}, {"Base", Base}});
  interp::TZRSADOQuery& rows = query.Rows();
  // Exactly one row per currency is needed; a missing or duplicate one gives 0, not a guess.
  if (rows.GetRecordCount() != 2) return 0;
  rows.First();
  // The statement sets no order, so the first row's code decides which rate belongs to which
  // currency.
  const bool firstIsEquiv = rows.FieldByName(QStringLiteral("EquivCurrencyCode")) == Equiv;
  const double first = rows.FieldByNameDouble(QStringLiteral("Rate"));
  rows.Next();
  const double second = rows.FieldByNameDouble(QStringLiteral("Rate"));
  const double equivRate = firstIsEquiv ? first : second;
  const double baseRate = firstIsEquiv ? second : first;
  // Keeps the division from giving an infinite or negative rate.
  if (baseRate <= 0 || equivRate <= 0) return 0;
  return equivRate / baseRate;
}

double TCurrencyRates::Rate(const QString& Base, const QString& Equiv, bool AmountForm) {
  const double direct = DirectRate(Base, Equiv);
  return direct > 0 ? direct : CrossRate(Base, Equiv, AmountForm);
}

TAllResultTypeExtended TCurrencyRates::GetCurrencyRate(const QString& BaseCurrency,
                                                       const QString& EquivCurrency) {
  TAllResultTypeExtended r;
  r.ResultDouble = 0;
  r.ResultBoolean = false;
  // Equal codes answer 1 without a query, so this works even for a currency the table does not
  // hold.
  if (BaseCurrency == EquivCurrency) {
    r.ResultDouble = 1;
    r.ResultBoolean = true;
    return r;
  }
  try {
    const double rate = Rate(BaseCurrency, EquivCurrency, false);
    // A missing rate is answered with kNoExchange, while a raised error leaves ResultString as it
    // was; ResultBoolean is false in both cases.
    if (rate <= 0) {
      r.ResultString = kNoExchange;
      return r;
    }
    r.ResultDouble = rate;
    r.ResultBoolean = true;
  } catch (...) {
    // The record keeps what it had; no message.
  }
  return r;
}

TAllResultTypeExtended TCurrencyRates::GetCurrencyRateAmount(const QString& BaseCurrency,
                                                             const QString& EquivCurrency,
                                                             double Amount) {
  TAllResultTypeExtended r;
  // Until a rate is found the record holds the unconverted amount at rate 1, and a failure returns
  // just that, so callers must look at ResultBoolean before using the amount.
  r.ResultDouble = Amount;
  r.ResultDouble1 = 1;
  r.ResultBoolean = false;
  if (BaseCurrency == EquivCurrency) {
    r.ResultBoolean = true;
    return r;
  }
  try {
    const double rate = Rate(BaseCurrency, EquivCurrency, true);
    if (rate <= 0) {
      r.ResultString = kNoExchange;
      return r;
    }
    // 50 at rate 8 gives 400, with the rate used kept beside it in ResultDouble1.
    r.ResultDouble = Amount * rate;
    r.ResultDouble1 = rate;
    r.ResultBoolean = true;
  } catch (...) {
    // The record keeps what it had; no message.
  }
  return r;
}

}  // namespace zr::payments
