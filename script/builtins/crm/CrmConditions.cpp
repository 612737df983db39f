// CRM_UPDATE2 and CRM_DELETE: the owner's file lines that a script's condition selects, changed
// or removed. The condition and SET list pass the grammar; the owner and file terms are ours.
#include <optional>

#include "script/builtins/crm/CrmBuiltins.h"
#include "script/builtins/crm/CrmShared.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/SqlFragment.h"

namespace zr::builtins {
namespace {

// Runs the two calls that change or remove several lines at once, picked by a condition the script
// writes. Each entry point first refuses texts that hold a command word, then either works on the
// database or posts the arguments to the script service. On the database the owner's file is
// checked first, then the script's texts are parsed into fragments with their own parameters, and
// only then is the statement put together and run. A refusal on the way has already filled the
// call's result, so the caller just returns.
const QString kUpdate2Signature =
    QStringLiteral("(FileID, SetParams, Conditions : String, Limit : Integer)]");
const QString kDeleteSignature = QStringLiteral("(String(FileID), String(Conditions))]");

// The fragment, or the call refused with the guard's text.
std::optional<TSqlFragment> Fragment(TBuiltinCall& c, int index, TSqlFragmentKind kind,
                                     const QStringList& columns, const QString& prefix,
                                     const QString& signature) {
  std::optional<TSqlFragment> fragment = ParseSqlFragment(c.Text(index), kind, columns, prefix);
  if (!fragment)
    ResultFailure(
        c, QStringLiteral("No SQL Command in parameters for function call [") + c.Name + signature);
  return fragment;
}

TQueryParams Joined(TQueryParams params, const TQueryParams& more) {
  params.append(more);
  return params;
}

void Update2OnDatabase(TBuiltinCall& c) {
  const QString& file = c.Text(0);
  if (!OwnerFile(c, file)) return;
  // The limit goes into the statement as text, not as a bound value, so it is first turned into a
  // number and only its digits are written.
  const qint32 limit = ArgToInt32(c.Text(3));
  const QStringList columns = CrmColumns(c);
  // The owner term is not the script's to change.
  QStringList settable = columns;
  // Only the SET list gets this shortened list. The condition is still parsed against all columns,
  // so it may mention AccountID.
  settable.removeIf([](const QString& column) {
    return column.compare(QStringLiteral("AccountID"), Qt::CaseInsensitive) == 0;
  });
  const auto set = Fragment(c, 1, TSqlFragmentKind::Assignments, settable, QStringLiteral("s"),
                            kUpdate2Signature);
  if (!set) return;
  const auto where =
      Fragment(c, 2, TSqlFragmentKind::Condition, columns, QStringLiteral("w"), kUpdate2Signature);
  if (!where) return;
  // The brackets around the condition matter: without them "a=1 OR b=2" would read as "(owner AND
  // file AND a=1) OR b=2" and reach lines of other owners and files.
  const int affected =
      CrmExecute(c,
                 {QStringLiteral("UPDATE zrcrm"), QStringLiteral("SET ") + set->Sql,
                  QStringLiteral("WHERE AccountID=:owner"), QStringLiteral("AND HeaderID=:file"),
                  QStringLiteral("AND"), QStringLiteral("(") + where->Sql + u')',
                  QStringLiteral("LIMIT ") + QString::number(limit)},
                 Joined(Joined(OwnerFileParams(c, file), set->Params), where->Params));
  SetString(c, QString::number(affected) + QStringLiteral(" Row Affected."));
}

void DeleteOnDatabase(TBuiltinCall& c, const QString& limit) {
  const QString& file = c.Text(0);
  if (!OwnerFile(c, file)) return;
  const auto where = Fragment(c, 1, TSqlFragmentKind::Condition, CrmColumns(c), QStringLiteral("w"),
                              kDeleteSignature);
  if (!where) return;
  QStringList lines{QStringLiteral("DELETE FROM zrcrm"), QStringLiteral("WHERE AccountID=:owner"),
                    QStringLiteral("AND HeaderID=:file"), QStringLiteral("AND"),
                    QStringLiteral("(") + where->Sql + u')'};
  // With no limit the clause is left out, and every line of the file that meets the condition is
  // deleted.
  if (!limit.isEmpty()) lines.append(QStringLiteral("LIMIT ") + limit);
  const int affected = CrmExecute(c, lines, Joined(OwnerFileParams(c, file), where->Params));
  SetString(c, QString::number(affected) + QStringLiteral(" Row deleted."));
}

}  // namespace

void CrmUpdate2(TBuiltinCall& c) {
  if (!CommandWordGuard(c, {0, 1, 2, 3}, kUpdate2Signature, true)) return;
  if (CrmOnDatabase(c)) return Update2OnDatabase(c);
  CrmServerCall(c, QStringLiteral("CRM_UPDATE2"), {c.Text(0), c.Text(1), c.Text(2), c.Text(3)},
                false);
}

void CrmDelete(TBuiltinCall& c) {
  if (!CommandWordGuard(c, {0, 1}, kDeleteSignature, true)) return;
  // A limit that is no integer is dropped.
  qint32 number = 0;
  // On the database "5" becomes LIMIT 5 and "abc" becomes no limit. The service gets the script's
  // own text for a valid number, and an empty last item otherwise.
  const QString limit = c.Count() > 2 && TryArgToInt32(c.Text(2), number)
                            ? (CrmOnDatabase(c) ? QString::number(number) : c.Text(2))
                            : QString();
  if (CrmOnDatabase(c)) return DeleteOnDatabase(c, limit);
  CrmServerCall(c, QStringLiteral("CRM_DELETE"), {c.Text(0), c.Text(1), limit});
}

}  // namespace zr::builtins
