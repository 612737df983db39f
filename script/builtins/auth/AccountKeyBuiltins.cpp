// The owner account's API key (made on first use) and PIN key, from its first status row.
#include "script/builtins/auth/AuthBuiltins.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"

namespace zr::builtins {
namespace {

bool OffProduction(TBuiltinCall& c) {
  if (c.Compiler.InProduction) return false;
  c.Result.Errors = u'[' + c.Name + QStringLiteral("] works only on production");
  c.Result.ResultString = c.Result.Errors;
  c.Result.ResultBoolean1 = false;
  return true;
}

// The first status row's column; false without a row, which fails the call with Missing.
bool FirstStatusValue(TBuiltinCall& c, const QString& column, const QString& missing) {
  const QStringList lines{
      QStringLiteral("SELECT NEng, ") + column + QStringLiteral(" FROM zraccountsusersstatus"),
      QStringLiteral("WHERE AccountID=:AccountID"), QStringLiteral("Order BY NEng ASC"),
      QStringLiteral("LIMIT 1")};
  c.Result.TypeResult = QStringLiteral("STRING");
  if (OpenLines(GeneralQuery(c.Compiler), lines,
                {{QStringLiteral("AccountID"), SessionOf(c.Compiler).OwnerAccountID}}) > 0)
    return true;
  c.Result.ResultString = missing;
  c.Result.Errors = missing;
  return false;
}

// Sets the key only while the row has none, then reads back what the row holds: of two runs
// that both found it empty, the one that wrote second gets the first one's key.
QString StoreFirstApiKey(interp::TZRSADOQuery& query, qint64 row) {
  query.Close();
  query.SQL = {QStringLiteral("UPDATE zraccountsusersstatus SET ApisKey=:Key"),
               QStringLiteral("WHERE NEng=:NEng AND (ApisKey IS NULL OR ApisKey='')")};
  query.SetParamValue(QStringLiteral("Key"), NewApiKey());
  query.SetParamValue(QStringLiteral("NEng"), row);
  query.ExecSQL();
  OpenLines(query, {QStringLiteral("SELECT ApisKey FROM zraccountsusersstatus WHERE NEng=:NEng")},
            {{QStringLiteral("NEng"), row}});
  return query.FieldByName(QStringLiteral("ApisKey"));
}

void ApiKey(TBuiltinCall& c) {
  if (OffProduction(c)) return;
  const QString column = QStringLiteral("ApisKey");
  if (!FirstStatusValue(c, column, QStringLiteral("0, ApisKey not found."))) return;
  interp::TZRSADOQuery& query = GeneralQuery(c.Compiler);
  QString key = query.FieldByName(column);
  if (key.isEmpty()) key = StoreFirstApiKey(query, query.FieldByNameInt64(QStringLiteral("NEng")));
  c.Result.ResultBoolean = true;
  c.Result.ResultString = key;
}

void PinKey(TBuiltinCall& c) {
  if (OffProduction(c)) return;
  const QString column = QStringLiteral("PinKey");
  if (!FirstStatusValue(c, column, QStringLiteral("0, PinKey not found."))) return;
  c.Result.ResultBoolean = true;
  c.Result.ResultString = GeneralQuery(c.Compiler).FieldByName(column);
}

TBuiltinRow KeyRow(const char* name, TRowWork work) {
  TBuiltinRow row = UntypedRow({QLatin1StringView(name)}, TCountRule::None, 0, QStringLiteral("]"),
                               TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

std::vector<TBuiltinRow> AccountKeyRows() {
  return {KeyRow("GETAPIKEY", &ApiKey), KeyRow("GETPINKEY", &PinKey)};
}

}  // namespace zr::builtins
