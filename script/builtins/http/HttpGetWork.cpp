// HTTP_REQUEST with any verb, the GET built-ins (raw or wrapped) and DOWNLOADFILE.
#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/frame/ScriptFiles.h"
#include "script/builtins/http/HttpReports.h"
#include "script/builtins/http/HttpSetup.h"
#include "script/builtins/http/HttpWork.h"

namespace zr::builtins {
namespace {

// Compared case-sensitively, so "get" is refused. The refusal text prints the list in this order.
const QStringList kVerbs{"HEAD", "GET",    "POST",    "OPTIONS", "TRACE",
                         "PUT",  "DELETE", "CONNECT", "PATCH"};

// A reply of any status, or the transport failure raised for the shared exception report.
http::HttpCallResult Replied(http::HttpCallResult reply) {
  // An error status such as 404 passes through, since the callers answer it themselves; only an
  // exchange without a reply throws. The error goes through MaskedCredentials first because the
  // exception's text ends up in the report.
  if (!reply.Replied) throw interp::EZRException(MaskedCredentials(reply.Error));
  return reply;
}

THttpExchangeView ViewOf(const QString& method, const THttpClient& client,
                         const http::HttpCallResult& reply, const QString& message,
                         const QString& payload) {
  return {method,
          client.Url,
          reply.Status,
          message,
          reply.RequestHeaderLines,
          reply.ReplyHeaderLines,
          client.CustomLines,
          payload};
}

// HTTP_GET2 (Envelope) and HTTP_GET: plain HTTP takes 401 as an answer.
void GetUrl(TBuiltinCall& c, bool envelope) {
  // Content type and character set get their defaults before ApplyHeadersText runs, so the
  // script's own headers are applied on top of them. The arguments from index 2 on are optional,
  // hence the count tests.
  THttpClient client = NewHttpClient(TrimmedUrl(c.Text(0)));
  client.ContentType = QStringLiteral("text/xml");
  client.CharSet = QStringLiteral("utf-8");
  if (c.Count() >= 5) ApplyTimeOut(client, c.Text(4));
  if (c.Count() >= 3 && !c.Text(2).isEmpty())
    ApplyHeadersText(client, c.Text(2),
                     client.Tls ? THeaderRule::NonEmpty : THeaderRule::PlainFirstThree);
  if (c.Count() >= 4) AddCustomHeaders(c.Compiler, client, c.Text(3));
  const http::HttpCallResult reply = Replied(SendHttp(client, "GET", {}));
  const QString text = codec::AnsiToUnicode(reply.Body);
  // A 401 over plain HTTP returns its body like a 200, while the same 401 over TLS goes on to the
  // failure texts below, as a 404 does in both cases.
  if (!reply.ErrorStatus() || (!client.Tls && reply.Status == 401))
    return SetString(c, envelope ? SuccessEnvelope(text, false, false) : text);
  // Errors takes the bare reply body; the string result wraps the same text in an envelope or a
  // report.
  c.Result.Errors = text;
  SetString(
      c, envelope ? StatusEnvelope(reply.Status, text, client.Url)
                  : GetReport(ViewOf(QStringLiteral("GET"), client, reply, text, {}), !client.Tls));
}

}  // namespace

// The verb comes first here, so every later argument sits one place further than in the posts: Url
// 1, Data 2, Headers 3, custom headers 4, time-out 6. Verb and address are both checked before a
// client is set up.
void HttpRequest(TBuiltinCall& c) {
  const QString url = TrimmedUrl(c.Text(1));
  const QString& verb = c.Text(0);
  if (!kVerbs.contains(verb))
    return ErrorsFailure(c, QStringLiteral("Invalid value for function call [") + c.Name +
                                QStringLiteral("(RequestMethod)---(list: ") + kVerbs.join(u',') +
                                QStringLiteral(")]"));
  if (url.isEmpty())
    return ErrorsFailure(
        c, QStringLiteral("Invalid value for function call [") + c.Name + QStringLiteral("(Url)]"));
  THttpClient client = NewHttpClient(url);
  if (c.Count() >= 7) ApplyTimeOut(client, c.Text(6));
  if (!c.Text(3).isEmpty()) ApplyHeadersText(client, c.Text(3), THeaderRule::NonEmpty);
  AddCustomHeaders(c.Compiler, client, c.Text(4));
  // The data goes out as ANSI bytes with whichever verb was chosen, GET included, and the reply is
  // decoded the same way.
  const http::HttpCallResult reply =
      Replied(SendHttp(client, verb.toLatin1(), codec::UnicodeToAnsi(c.Text(2))));
  const QString text = codec::AnsiToUnicode(reply.Body);
  if (!reply.ErrorStatus()) return SetString(c, text);
  c.Result.Errors = text;
  // Over TLS the script gets the full exchange report, which includes the data it sent; over plain
  // HTTP just "0," and the reply body.
  SetString(c, client.Tls ? RequestReport(ViewOf(verb, client, reply, text, c.Text(2)))
                          : QStringLiteral("0,") + text);
}

void HttpGet2(TBuiltinCall& Call) {
  GetUrl(Call, true);
}

void HttpGet(TBuiltinCall& Call) {
  GetUrl(Call, false);
}

// The account guard comes before the argument checks, so a refused account learns nothing about
// its arguments. Failures of the exchange are thrown, not answered here.
void DownloadFile(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c)) return;
  if (EmptyArgument(c, 0, "Invalid FileUrl in function ")) return;
  if (EmptyArgument(c, 1, "Invalid SaveToFileName in function ")) return;
  // The result stays empty until the file is written; the success text is set last, so it cannot
  // appear when the request or the write throws.
  SetString(c, QString());
  http::HttpCallRequest request;
  request.Url = c.Text(0).toUtf8();
  request.FollowRedirects = true;
  request.AcceptEncoding = "deflate";
  const http::HttpCallResult reply = Replied(http::HttpCall(request));
  // Thrown before the write, so the body of an error reply never lands in the target file.
  if (reply.ErrorStatus()) throw interp::EZRException(QString::fromLatin1(reply.StatusLine));
  WriteScriptFile(c.Text(1), reply.Body);
  SetString(c, QStringLiteral("1, Download"));
}

}  // namespace zr::builtins
