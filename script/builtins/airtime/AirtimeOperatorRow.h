// The operator row and the other reads the airtime dialogue, built-in and top-up share, with the
// number texts their columns hold read leniently ("." or "," as decimal separator).
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
class TZRSADOQuery;
}  // namespace zr::interp

namespace zr::builtins {

struct TAirtimeOperator {
  QString OperatorID, OperatorName, CountryPhoneCode, ImageID;
  QString OperatorIDAPI, Currency, CurrencyAPI, BaseCurrency;
  QString ZRCommisions, RetaillerCommissions;  // percentages as stored
  QString PhoneNumberLength, PhoneNumbersInitials, SystemGateway;
  QString ProductList, WholesalePriceList, AmountList;
};

// The row the query stands on.
TAirtimeOperator OperatorOf(const interp::TZRSADOQuery& Query);

// The enabled row of OperatorID on the first general query; false without one.
bool ReadOperator(interp::TRunState& Compiler, const QString& OperatorID,
                  TAirtimeOperator& Operator);

// The second general query, for reads made while the first one holds the operator rows.
interp::TZRSADOQuery& AirtimeSecondQuery(interp::TRunState& Compiler);

// DefaultCurrency of the account on the query; "" without a row.
QString DefaultCurrencyOf(interp::TZRSADOQuery& Query, qint64 AccountID);

// An empty list, "0" or "*": the user names any amount.
bool IsFreeAmountList(const QString& AmountList);

// A decimal text with "." or ","; raises EZRException naming the text when it is none.
double LenientNumber(const QString& Text);
// The same for a whole number (a decimal one is refused).
qint64 LenientInt64(const QString& Text);

// 1 + (platform + retailer commission) / 100.
double CommissionFactor(const TAirtimeOperator& Operator);

// The number as FloatToStr writes it with the regional separators.
QString FloatText(double Value);
// The same with "." as decimal separator, as decimal columns are written.
QString ColumnFloat(double Value);
// "#,##0.00" with the regional separators.
QString MoneyText(double Value);
// The grid totals' "#,##0.0" with the regional separators.
QString ShortMoneyText(double Value);

}  // namespace zr::builtins
