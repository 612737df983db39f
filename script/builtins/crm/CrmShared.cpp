// The CRM built-ins' shared pieces.
#include "script/builtins/crm/CrmShared.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/DatabaseRoad.h"
#include "script/builtins/frame/TableColumns.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {

// Holds the steps the CRM calls have in common. A call asks here which road to take, then either
// hands its items to the script service, which gets the call's result to fill, or runs statements
// with bound values on the run's general-purpose query. That query is shared, so what a select
// found must be read before the next statement. A check that returns false has already written the
// refusal into the result.
bool CrmOnDatabase(const TBuiltinCall& Call) {
  return DatabaseMode(Call.Compiler);
}

void CrmServerCall(TBuiltinCall& Call, const QString& Word, const QStringList& Items,
                   bool AcceptDeflate) {
  // Empty items keep their place: "7", "x=1" and an empty limit become "7&x=1&".
  PostScriptService(Call.Compiler,
                    {QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES/") + Word, QString(),
                     Items.join(u'&'), AcceptDeflate},
                    Call.Result);
}

QString CrmNames(const QString& Names) {
  // The match is on exact case and also works inside longer names, so "PhoneNumber2" becomes
  // "Phone_Number2" while "phonenumber" stays as it is.
  return QString(Names).replace(QStringLiteral("PhoneNumber"), QStringLiteral("Phone_Number"));
}

QStringList CrmItems(const QString& Text, const QString& Separator) {
  if (Text.isEmpty()) return {};
  // Empty parts are kept, so "a,,b" gives three items and the values stay in step with their
  // names.
  QStringList items = Text.split(Separator.isEmpty() ? QStringLiteral(",") : Separator);
  for (QString& item : items) item = item.trimmed();
  return items;
}

bool CommandWordGuard(TBuiltinCall& Call, std::initializer_list<int> Indexes,
                      const QString& Signature, bool CopyToResult) {
  for (int index : Indexes) {
    if (!Call.Compiler.HasSQLCommand(Call.Text(index), QString())) continue;
    Call.Result.Errors =
        QStringLiteral("No SQL Command in parameters for function call [") + Call.Name + Signature;
    if (CopyToResult) Call.Result.ResultString = Call.Result.Errors;
    Call.Result.ResultBoolean1 = false;
    return false;
  }
  return true;
}

int CrmSelect(TBuiltinCall& Call, const QStringList& Lines, const TQueryParams& Params) {
  interp::TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  const int rows = OpenLines(query, Lines, Params);
  query.SetParamCheck(false);
  return rows;
}

int CrmExecute(TBuiltinCall& Call, const QStringList& Lines, const TQueryParams& Params) {
  interp::TZRSADOQuery& query = GeneralQuery(Call.Compiler);
  // Closes whatever an earlier lookup left open on this query; its rows are gone from here on.
  query.Close();
  query.SQL = Lines;
  for (const auto& [name, value] : Params) query.SetParamValue(name, value);
  query.ExecSQL();
  query.SetParamCheck(false);
  return query.RowsAffected();
}

TQueryParams OwnerFileParams(TBuiltinCall& Call, const QString& FileID) {
  // Keep the owner first: the password check drops it with removeFirst().
  return {{QStringLiteral("owner"), SessionOf(Call.Compiler).OwnerAccountID},
          {QStringLiteral("file"), FileID}};
}

bool OwnerFile(TBuiltinCall& Call, const QString& FileID, const QString& Prefix) {
  // A file of another owner finds no row and gets the same answer as a file that does not exist.
  const int rows =
      CrmSelect(Call,
                {QStringLiteral("SELECT NEng FROM zrcrmheaders"),
                 QStringLiteral("WHERE AccountID=:owner"), QStringLiteral("AND NEng=:file")},
                OwnerFileParams(Call, FileID));
  if (rows > 0) return true;
  ResultFailure(Call,
                Prefix + QStringLiteral("FileID \"") + FileID + QStringLiteral("\" not found."));
  return false;
}

QStringList CrmColumns(TBuiltinCall& Call) {
  return TableColumns(GeneralQuery(Call.Compiler).Connection(), QStringLiteral("zrcrm"));
}

}  // namespace zr::builtins
