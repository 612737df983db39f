// Composes the address from the session and hands the exchange to the transport.
#include "script/builtins/messaging/ScriptServiceRequest.h"

#include "platform/codec/AnsiCodec.h"
#include "platform/http/DeflatedHttp.h"
#include "platform/settings/RegionalSettings.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/interpreter/TerminalUserSession.h"

namespace zr::builtins {

// Posts one request to the session's server and turns the reply into a script result; a companion
// function formats numbers for such bodies. The session supplies the host, account and password,
// the caller the path, extra keys and body.
void PostScriptService(interp::TiCompiler& Compiler, const TScriptServiceRequest& Request,
                       interp::TAllResultTypeExtended& Result) {
  const interp::TTerminalUserSession& s = SessionOf(Compiler);
  http::DeflatedPostRequest post;
  post.HostPort = s.ServerAdress;
  post.PathAndQuery = codec::UnicodeToAnsi(
      Request.Path + QStringLiteral("?MyAccountID=") + QString::number(s.OwnerAccountID) +
      QStringLiteral("&Password=") + s.OwnerPwd + Request.QueryTail);
  post.Body = codec::UnicodeToAnsi(Request.Body);
  post.AcceptDeflate = Request.AcceptDeflate;
  const http::DeflatedPostResult reply = http::DeflatedPost(post);
  Result.TypeResult = QStringLiteral("STRING");
  if (reply.Ok) {
    // The reply is decoded back from the system code page. Errors is not cleared here, so an
    // earlier text stays.
    Result.ResultString = codec::AnsiToUnicode(reply.Body);
    return;
  }
  Result.ResultString = QStringLiteral("0,") + reply.Error;
  Result.Errors = reply.Error;
}

QString GeneralFloatText(double Value) {
  // With a comma as separator, 1234.5 gives "1234,5"; 1e20 gives "1E+20".
  QString text = QString::number(Value, 'g', 15).toUpper();
  text.replace(u'.', settings::Regional().DecimalSeparator);
  return text;
}

}  // namespace zr::builtins
