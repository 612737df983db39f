// Gateway exchanges over the HTTP call.
#include "script/payments/gateways/GatewayExchange.h"

#include "platform/http/HttpCall.h"

namespace zr::payments {

// Runs one gateway call: it checks the address and header lines, copies the call into an HTTP
// request and turns the result into a TGatewayAnswer. A refused call returns before anything is
// sent, with Replied still false, so Failed() is true and FailureMessage() gives the refusal text.
TGatewayAnswer GatewayExchange(const TGatewayCall& Call) {
  TGatewayAnswer answer;
  if (Call.HttpsOnly && !Call.Url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    answer.Error = QStringLiteral("Refused: the gateway address is not https");
    return answer;
  }
  for (const QByteArray& line : Call.HeaderLines) {
    if (!HeaderSafe(QString::fromUtf8(line))) {
      answer.Error = QStringLiteral("Refused: a header value holds a line break");
      return answer;
    }
  }
  http::HttpCallRequest request;
  request.Method = Call.Method;
  request.Url = Call.Url.toUtf8();
  request.Body = Call.Body;
  request.HeaderLines = Call.HeaderLines;
  request.FollowRedirects = false;
  request.ReadTimeOutMs = Call.ReadTimeOutMs;
  // The one setting limits connecting and reading separately, so the two waits can add up to more
  // than ReadTimeOutMs.
  request.ConnectTimeOutMs = Call.ReadTimeOutMs;
  const http::HttpCallResult result = http::HttpCall(request);
  answer.Replied = result.Replied;
  answer.Status = result.Status;
  answer.StatusLine = QString::fromLatin1(result.StatusLine).trimmed();
  answer.Text = QString::fromUtf8(result.Body);
  answer.Error = result.Error;
  return answer;
}

bool HeaderSafe(const QString& Value) {
  return !Value.contains(u'\r') && !Value.contains(u'\n') && !Value.contains(QChar(0));
}

}  // namespace zr::payments
