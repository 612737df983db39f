// SALE_ and BILL_RECEIPT_EXTRA_UPDATE: production only; the row's owner and state checked, then
// the text stored as a bound value (exactly as given).
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/tablerows/TableRowBuiltins.h"

namespace zr::builtins {
namespace {

// What differs between a sale and a bill.
struct TReceiptRow {
  QString Table;
  QString Prefix;       // "SaleID ", "Temp SaleID " or "BillID "
  QString OwnerColumn;  // the account that may change it
  QString StateColumn;  // zero: nothing left to change
  QString ZeroText;     // the refusal's ending when the state is zero
  bool PlatformMayAll;  // the head office may change any owner's row
};

bool InProduction(TBuiltinCall& c) {
  if (c.Compiler.InProduction) return true;
  c.Result.Errors = QStringLiteral("Alerte : ") + c.Name +
                    QStringLiteral(
                        " works only on production With real user session... "
                        "Simulation can not work due to lack of user authorization.");
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultBoolean1 = false;
  return false;
}

// 0, 0.00 or 0E0 as the column gives it: the amount or flag is zero.
bool IsZero(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok && value == 0;
}

void Update(TBuiltinCall& c, const TReceiptRow& row) {
  const QString quotedID = u'"' + c.Text(0) + u'"';
  // The database would read "1 OR 1=1" as 1: a text that is no whole number names no row.
  qint64 id = 0;
  if (!TryArgToInt64(c.Text(0), id))
    return ResultFailure(c, row.Prefix + quotedID + QStringLiteral(" not found."));
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  const TQueryParams key = {{QStringLiteral("ID"), id}};
  if (OpenLines(query,
                {QStringLiteral("SELECT ") + row.OwnerColumn + QStringLiteral(", ") +
                     row.StateColumn + QStringLiteral(" FROM ") + row.Table,
                 QStringLiteral("WHERE NEng=:ID")},
                key) == 0)
    return ResultFailure(c, row.Prefix + quotedID + QStringLiteral(" not found."));
  const qint64 owner = SessionOf(c.Compiler).OwnerAccountID;
  const bool mayChange = (row.PlatformMayAll && owner == kPlatformAccountID) ||
                         query.FieldByName(row.OwnerColumn) == QString::number(owner);
  if (!mayChange)
    return ResultFailure(c, row.Prefix + quotedID + QStringLiteral(" access violation."));
  if (IsZero(query.FieldByName(row.StateColumn)))
    return ResultFailure(c, row.Prefix + quotedID + row.ZeroText);
  query.Close();
  query.SQL = {QStringLiteral("UPDATE ") + row.Table + QStringLiteral(" SET ReceiptExtras=:Extras"),
               QStringLiteral("WHERE NEng=:ID"), QStringLiteral("LIMIT 1")};
  query.SetParamValue(QStringLiteral("Extras"), c.Text(1));
  query.SetParamValue(QStringLiteral("ID"), id);
  query.ExecSQL();
  query.SetParamCheck(false);
  SetString(c, QString::number(query.RowsAffected()) + QStringLiteral(" Row updated."));
}

}  // namespace

void SaleReceiptExtraUpdate(TBuiltinCall& c) {
  if (!InProduction(c)) return;
  const bool temp = c.Count() >= 3 && c.Text(2) == QLatin1StringView("1");
  Update(c, {temp ? QStringLiteral("zraccountproductssales_temp")
                  : QStringLiteral("zraccountproductssales"),
             temp ? QStringLiteral("Temp SaleID ") : QStringLiteral("SaleID "),
             QStringLiteral("SellerAccountID"), QStringLiteral("Pending"),
             QStringLiteral(" processed already."), true});
}

void BillReceiptExtraUpdate(TBuiltinCall& c) {
  if (!InProduction(c)) return;
  Update(c,
         {QStringLiteral("zraccountbills"), QStringLiteral("BillID "), QStringLiteral("AccountID"),
          QStringLiteral("AmountBalance"), QStringLiteral(" paid already."), false});
}

}  // namespace zr::builtins
