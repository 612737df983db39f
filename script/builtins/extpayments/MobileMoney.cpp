// Mobile-money GETs through the platform's HTTP call.
#include "script/builtins/extpayments/MobileMoney.h"

#include <QHostAddress>
#include <QUrl>

#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpCall.h"
#include "platform/settings/Settings.h"

namespace zr::builtins {
namespace {

bool IsThisMachine(const QString& hostAndPort) {
  const QString host = QUrl(QStringLiteral("http://") + hostAndPort).host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

}  // namespace

TMobileMoneyReply MobileMoneyGet(const QString& Path, const QByteArray& Query) {
  const QString host = settings::Settings::instance().Deployment(
      QStringLiteral("ApiHost"), QStringLiteral("api.zandorel.net"));
  // The request carries a customer's number and amount: in clear only to this machine.
  const QByteArray scheme = IsThisMachine(host) ? "http://" : "https://";
  http::HttpCallRequest request;
  request.Method = "GET";
  // Plain concatenation: Path must start with "/", and Query must bring its own "?" and be encoded
  // already.
  request.Url = scheme + host.toUtf8() + Path.toUtf8() + Query;
  request.AcceptEncoding = "deflate";
  request.FollowRedirects = true;
  const http::HttpCallResult result = http::HttpCall(request);
  TMobileMoneyReply reply;
  // No reply at all and an HTTP error status both leave Ok false; they differ only in where the
  // reason comes from.
  if (!result.Replied) {
    reply.Error = result.Error;
  } else if (result.ErrorStatus()) {
    reply.Error = QString::fromLatin1(result.StatusLine);
  } else {
    reply.Ok = true;
    reply.Text = codec::AnsiToUnicode(result.Body);
  }
  return reply;
}

}  // namespace zr::builtins
