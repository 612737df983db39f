// Composes the address from the session and hands the exchange to the transport.
#include "script/services/ScriptServiceRequest.h"

#include <QStringList>

#include "platform/codec/AnsiCodec.h"
#include "platform/http/DeflatedHttp.h"
#include "platform/settings/RegionalSettings.h"
#include "script/interpreter/BuiltinInterface.h"
#include "script/services/RunService.h"

namespace zr::builtins {

QByteArray ScriptServiceTarget(const interp::TTerminalUserSession& Session,
                               const TScriptServiceRequest& Request) {
  // The conversion covers the joined text, so path, password and tail all end up in the same code
  // page. QueryTail must bring its own leading "&".
  return codec::UnicodeToAnsi(Request.Path + QStringLiteral("?MyAccountID=") +
                              QString::number(Session.OwnerAccountID) +
                              QStringLiteral("&Password=") + Session.OwnerPwd + Request.QueryTail);
}

bool PostScriptService(interp::TRunState& Compiler, const TScriptServiceRequest& Request,
                       interp::TAllResultTypeExtended& Result) {
  // Raises before anything is sent when the run has no service object, leaving Result untouched.
  const interp::TTerminalUserSession& s = ServiceObjectOf(Compiler).TerminalUserSession();
  http::DeflatedPostRequest post;
  post.HostPort = s.ServerAdress;
  post.PathAndQuery = ScriptServiceTarget(s, Request);
  post.Body = codec::UnicodeToAnsi(Request.Body);
  post.AcceptDeflate = Request.AcceptDeflate;
  const http::DeflatedPostResult reply = http::DeflatedPost(post);
  Result.TypeResult = QStringLiteral("STRING");
  // Success leaves Errors as the caller passed it, so the return value is what tells the two
  // outcomes apart.
  if (reply.Ok) {
    Result.ResultString = codec::AnsiToUnicode(reply.Body);
    return true;
  }
  Result.ResultString = QStringLiteral("0,") + reply.Error;
  Result.Errors = reply.Error;
  return false;
}

QString ItemsBody(const QStringList& Items) {
  QString body;
  // An empty item still adds its "&", so "a", "", "b" gives "a&&b&" and later values keep their
  // position.
  for (const QString& item : Items) body += item + u'&';
  return body;
}

QString GeneralFloatText(double Value) {
  // QString::number ignores the locale and writes ".", which is why the separator is replaced
  // afterwards. With a comma as separator, 1234.5 gives "1234,5", and 1e20 gives "1E+20" because
  // of the upper-casing.
  QString text = QString::number(Value, 'g', 15).toUpper();
  text.replace(u'.', settings::Regional().DecimalSeparator);
  return text;
}

}  // namespace zr::builtins
