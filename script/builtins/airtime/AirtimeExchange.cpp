// Airtime POSTs over the HTTP call.
#include "script/builtins/airtime/AirtimeExchange.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/http/HttpCall.h"

namespace zr::builtins {

// Decides whether an address may be contacted and sends one POST to an address that passes. The
// post checks the address before it builds the request, then sorts the outcome: no reply raises
// the transport's error, a status outside 200 to 299 raises an error that keeps the body, and the
// rest is returned as text.
bool AirtimeUrlAllowed(const QString& Url, bool LoopbackHttp) {
  const QUrl url(Url, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1StringView("https")) return true;
  if (scheme != QLatin1StringView("http") || !LoopbackHttp) return false;
  const QString host = url.host().toLower();
  static const QRegularExpression loopbackV4(QStringLiteral("^127(\\.\\d{1,3}){3}$"));
  return host == QLatin1StringView("localhost") || host == QLatin1StringView("::1") ||
         loopbackV4.match(host).hasMatch();
}

TAirtimeReply AirtimePost(const TAirtimePost& Post) {
  if (!AirtimeUrlAllowed(Post.Url, Post.LoopbackHttp))
    throw interp::EZRException(QStringLiteral("Refused: ") + Post.Url +
                               QStringLiteral(" is neither https nor a local http address"));
  http::HttpCallRequest request;
  request.Method = "POST";
  request.Url = Post.Url.toUtf8();
  request.Body = Post.Body;
  request.HeaderLines = {"Content-Type: " + Post.ContentType};
  request.AcceptEncoding = "deflate";
  request.FollowRedirects = true;
  const http::HttpCallResult result = http::HttpCall(request);
  // Without a reply there is no status to judge, so this test has to come before the range check.
  if (!result.Replied) throw interp::EZRException(result.Error);
  TAirtimeReply reply;
  reply.Status = result.Status;
  reply.StatusText = QString::fromLatin1(result.StatusLine).trimmed();
  reply.Body = QString::fromUtf8(result.Body);
  if (result.Status < 200 || result.Status > 299)
    throw EAirtimeProtocolError(reply.StatusText, reply.Body);
  return reply;
}

}  // namespace zr::builtins
