// The SMS family's request texts, posts and option look-ups.
#include "script/builtins/sms/SmsRequests.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/IntegerText.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {

// Prepares what the family's built-ins need around a message: the request text, its post to the
// platform, and checks for usable options. Fields are joined by "&", so one inside a field becomes
// a blank to keep the field count right: "A&B" and "5" give "A B&5". The option look-ups ask
// whether at least one row fits the session's owner.
QString SmsRequestText(const QStringList& Fields) {
  QStringList fields = Fields;
  for (QString& field : fields) field.replace(u'&', u' ');
  return fields.join(u'&');
}

// Word is the middle of the service path: "SMS" posts to /ZR/BUSINESS/COMPILER/SMS/SEND.
void PostSmsRequest(TBuiltinCall& Call, const char* Word, const QString& Text) {
  Call.Result.TypeResult = QStringLiteral("STRING");
  PostScriptService(Call.Compiler,
                    {QStringLiteral("/ZR/BUSINESS/COMPILER/") + QString::fromLatin1(Word) +
                         QStringLiteral("/SEND"),
                     QString(), Text, true},
                    Call.Result);
}

int SmsOptionFlag(const QString& Text) {
  // Any non-zero number gives 12, the value WriteSms compares with, so both places must change
  // together.
  return StrToInt32(Text) != 0 ? 12 : 0;
}

bool HasSmsOption(TBuiltinCall& Call) {
  const qint64 owner = SessionOf(Call.Compiler).OwnerAccountID;
  return OpenLines(GeneralQuery(Call.Compiler),
                   {QStringLiteral("SELECT NEng FROM zrsmsoptions"),
                    QStringLiteral("WHERE Disabled='0' AND AccountOptions IN ('0','1') AND "
                                   "AccountID=:AccountID"),
                    QStringLiteral("LIMIT 1")},
                   {{QStringLiteral("AccountID"), QString::number(owner)}}) > 0;
}

bool HasZrsOption(TBuiltinCall& Call) {
  const interp::TTerminalUserSession& s = SessionOf(Call.Compiler);
  // Option is a reserved word: only quoted is it the column.
  QStringList lines = {QStringLiteral("SELECT NEng FROM zrsmsoptions"),
                       QStringLiteral("WHERE `Option` IN ('0','2') AND AccountID=:AccountID")};
  TQueryParams params = {{QStringLiteral("AccountID"), QString::number(s.OwnerAccountID)}};
  // A session with an application accepts options of that application or of 0; without one, AppID
  // is not restricted.
  if (s.AppID != 0) {
    lines.append(QStringLiteral("AND AppID IN ('0',:AppID)"));
    params.append({QStringLiteral("AppID"), QString::number(s.AppID)});
  }
  lines.append(QStringLiteral("LIMIT 1"));
  return OpenLines(GeneralQuery(Call.Compiler), lines, params) > 0;
}

QString OptionalText(const TBuiltinCall& Call, int Index, const QString& Fallback) {
  // Indexes start at 0, so with three arguments index 3 takes the fallback.
  return Call.Count() > Index ? Call.Text(Index) : Fallback;
}

}  // namespace zr::builtins
