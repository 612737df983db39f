// CRM_ISVALIDLINEPASSWORD: a line's password checked against its stored legacy hash, within the
// owner's files (any file for the platform's own account). The password is only ever bound.
#include <algorithm>

#include "script/builtins/crm/CrmBuiltins.h"
#include "script/builtins/crm/CrmShared.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"

namespace zr::builtins {
namespace {

// Answers whether a password fits one line of a CRM file. All arguments must be strings; in
// production the check runs on the database, otherwise it is posted to the script service. The
// database check looks for the file, then for the line by its customer code, and then compares
// hashes, and each step that fails gives its own "0, ..." answer. All steps share one query, so
// the stored hash is taken out before the next statement runs.
bool AllTexts(const TBuiltinCall& c) {
  for (const interp::TiExpressionRecord& arg : c.Args)
    if (arg.TypeVariable != "STRING") return false;
  return true;
}

// Equal texts, in a time that does not depend on where they differ.
bool SameInConstantTime(const QString& a, const QString& b) {
  const QByteArray x = a.toUtf8();
  const QByteArray y = b.toUtf8();
  const qsizetype length = std::max(x.size(), y.size());
  // Unequal lengths count as a difference from the start. The loop then runs over the longer text
  // with 0 for missing bytes and has no early exit, so "ab" against "abc" still takes three
  // rounds.
  unsigned difference = x.size() == y.size() ? 0U : 1U;
  for (qsizetype i = 0; i < length; ++i)
    difference |= unsigned(uchar(i < x.size() ? x[i] : 0) ^ uchar(i < y.size() ? y[i] : 0));
  return difference == 0;
}

void CheckOnDatabase(TBuiltinCall& c) {
  const QString& file = c.Text(0);
  const bool anyFile = SessionOf(c.Compiler).OwnerAccountID == kPlatformAccountID;
  const QString owner = anyFile ? QString() : QStringLiteral("AND AccountID=:owner");
  TQueryParams params = OwnerFileParams(c, file);
  // The owner term is missing from the statement here, so its value goes too. This relies on
  // OwnerFileParams putting the owner first.
  if (anyFile) params.removeFirst();
  if (CrmSelect(c,
                {QStringLiteral("SELECT NEng FROM ZRCRM WHERE HeaderID=:file"), owner,
                 QStringLiteral("LIMIT 1")},
                params) == 0)
    return SetString(c,
                     QStringLiteral("0, CRM FileID \"") + file + QStringLiteral("\" not found."));
  params.append({QStringLiteral("code"), c.Text(1)});
  if (CrmSelect(c,
                {QStringLiteral("SELECT NEng, LinePassword FROM ZRCRM WHERE HeaderID=:file"),
                 QStringLiteral("AND CustomerCode=:code"), owner, QStringLiteral("LIMIT 1")},
                params) == 0)
    return SetString(c, QStringLiteral("0, CRM CustomerCode not found."));
  const QString stored = GeneralQuery(c.Compiler).FieldByName(QStringLiteral("LinePassword"));
  // The database server computes the hash with its own functions, so it must offer both Password
  // and Old_Password.
  CrmSelect(c, {QStringLiteral("SELECT Password(Old_Password(:pwd)) AS UserPin LIMIT 1")},
            {{QStringLiteral("pwd"), c.Text(2)}});
  const QString hash = GeneralQuery(c.Compiler).FieldByName(QStringLiteral("UserPin"));
  // Without the test for an empty stored hash, a line that has none would match whenever the
  // computed hash also came back empty.
  SetString(c, !stored.isEmpty() && SameInConstantTime(stored, hash)
                   ? QStringLiteral("1")
                   : QStringLiteral("0, Invalid CRM Line Password."));
}

}  // namespace

void CrmIsValidLinePassword(TBuiltinCall& c) {
  if (!AllTexts(c)) {
    c.Result.Errors = QStringLiteral(
        "Invalid parameters type for function (CRMFileID : String, CustomerCode : String, "
        "PasswordToCheck : String)");
    c.Result.ResultBoolean1 = false;
    return;
  }
  c.Result.TypeResult = QStringLiteral("STRING");
  // This call looks at InProduction alone, where the other CRM calls ask CrmOnDatabase.
  if (c.Compiler.InProduction) return CheckOnDatabase(c);
  CrmServerCall(c, QStringLiteral("CRMPWDCHECK"), {c.Text(0), c.Text(1), c.Text(2), QString()});
}

}  // namespace zr::builtins
