// Reads of the operator table and the account's currency; number texts of the airtime rows.
#include "script/builtins/airtime/AirtimeOperatorRow.h"

#include <QStringList>
#include <cmath>

#include "core/windows/logic/GridTotals.h"
#include "platform/settings/FloatPicture.h"
#include "platform/settings/RegionalSettings.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {

// Turns database rows and stored texts into the values the airtime built-ins work with. Operator
// fields are kept as text exactly as read, and number helpers convert them only where a
// calculation needs it, raising an exception for anything unreadable. The remaining helpers write
// numbers back as text, either for the screen in the regional format or for a column. Callers
// supply or share the query objects, so opening a new statement replaces the rows of the previous
// one.
TAirtimeOperator OperatorOf(const interp::TZRSADOQuery& q) {
  const auto f = [&q](const char* name) { return q.FieldByName(QString::fromLatin1(name)); };
  TAirtimeOperator o;
  o.OperatorID = f("OperatorID");
  o.OperatorName = f("OperatorName");
  o.CountryPhoneCode = f("CountryPhoneCode");
  o.ImageID = f("ImageID");
  o.OperatorIDAPI = f("OperatorIDAPI");
  o.Currency = f("Currency");
  o.CurrencyAPI = f("CurrencyAPI");
  o.BaseCurrency = f("OperatorPartnerBaseCurrency");
  o.ZRCommisions = f("ZRCommisions");
  o.RetaillerCommissions = f("RetaillerCommissions");
  o.PhoneNumberLength = f("PhoneNumberLength");
  o.PhoneNumbersInitials = f("PhoneNumbersInitials");
  o.SystemGateway = f("SystemGateway");
  o.ProductList = f("product_list");
  o.WholesalePriceList = f("wholesale_price_list");
  o.AmountList = f("local_info_amount_list");
  return o;
}

// Returns false without touching Operator when no enabled row has this ID. It reopens the general
// query, so a caller still stepping through that query loses its place.
bool ReadOperator(interp::TRunState& Compiler, const QString& OperatorID,
                  TAirtimeOperator& Operator) {
  interp::TZRSADOQuery& q = GeneralQuery(Compiler);
  const QStringList lines{QStringLiteral("SELECT * FROM zrairtimeoperators"),
                          QStringLiteral("WHERE Disabled='0'"),
                          QStringLiteral("AND OperatorID=:OperatorID"), QStringLiteral("LIMIT 1")};
  if (OpenLines(q, lines, {{QStringLiteral("OperatorID"), OperatorID}}) != 1) return false;
  Operator = OperatorOf(q);
  return true;
}

// Gives a query apart from the general one, so a small look-up need not disturb rows open there.
// It raises instead of returning null, which lets callers use the reference unchecked; the server
// object keeps ownership.
interp::TZRSADOQuery& AirtimeSecondQuery(interp::TRunState& Compiler) {
  interp::TZRSADOQuery* query =
      Compiler.ServerObjectLight ? Compiler.ServerObjectLight->GeneralPurposeQuery(2) : nullptr;
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

// An account without a row gives an empty text, not an error.
QString DefaultCurrencyOf(interp::TZRSADOQuery& Query, qint64 AccountID) {
  const QStringList lines{QStringLiteral("SELECT DefaultCurrency FROM zraccounts"),
                          QStringLiteral("WHERE NEng=:NEng"), QStringLiteral("LIMIT 1")};
  if (OpenLines(Query, lines, {{QStringLiteral("NEng"), QString::number(AccountID)}}) == 0)
    return {};
  return Query.FieldByName(QStringLiteral("DefaultCurrency"));
}

// An empty list, "0" and "*" all mean that the user types the amount; anything else is read as a
// comma-separated list.
bool IsFreeAmountList(const QString& AmountList) {
  return AmountList.isEmpty() || AmountList == QLatin1StringView("0") ||
         AmountList == QLatin1StringView("*");
}

double LenientNumber(const QString& Text) {
  const std::optional<double> value = settings::TextToFloat(Text.trimmed());
  // Infinity and not-a-number are refused along with unreadable text, as they would otherwise
  // spread through every price worked out from them.
  if (!value || !std::isfinite(*value))
    throw interp::EZRException(u'\'' + Text +
                               QStringLiteral("' is not a valid floating point value"));
  return *value;
}

qint64 LenientInt64(const QString& Text) {
  const double value = LenientNumber(Text);
  // The bound lies just below the largest qint64, about 9.22e18, so the cast cannot overflow. A
  // value of 500 passes, also when written with zero decimals, while 12.5 raises.
  if (value != std::floor(value) || std::fabs(value) > 9.0e18)
    throw interp::EZRException(u'\'' + Text + QStringLiteral("' is not a valid integer value"));
  return qint64(value);
}

// The commissions are percentages that are added together, not compounded: 5 and 5 give 1 + 10 /
// 100 = 1.1. An empty or unreadable commission raises.
double CommissionFactor(const TAirtimeOperator& Operator) {
  return 1 + (LenientNumber(Operator.ZRCommisions) + LenientNumber(Operator.RetaillerCommissions)) /
                 100;
}

QString FloatText(double Value) {
  return settings::FloatToText(Value);
}

// A decimal comma becomes a point, so "12,5" is written to the column as "12.5".
QString ColumnFloat(double Value) {
  return FloatText(Value).replace(u',', u'.');
}

QString MoneyText(double Value) {
  // The settings are read on each call, so a changed separator shows in the next text. The picture
  // keeps two decimals: 1234.5 becomes 1,234.50 where the comma groups thousands.
  const settings::FormatSettings fs = settings::Regional();
  return settings::FormatFloatPicture(QStringLiteral("#,##0.00"), Value, fs.DecimalSeparator,
                                      fs.ThousandSeparator);
}

QString ShortMoneyText(double Value) {
  return core::windows::FormatTotal(Value, settings::Regional());
}

}  // namespace zr::builtins
