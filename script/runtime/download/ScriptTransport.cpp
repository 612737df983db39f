// The script endpoints and the POST over them.
#include "script/runtime/download/ScriptTransport.h"

#include <QUrl>

#include "platform/codec/AnsiCodec.h"
#include "platform/http/HttpPost.h"

namespace zr::runtime {

// Sends one request body to a list of addresses and returns the first reply that succeeds.
// PostScriptRequest walks the list built here in order, sends nothing to a plain HTTP address
// unless IsLoopbackUrl accepts its host, and moves on after each failure. The order of the list is
// therefore the order of preference, and the proxy leads it only when both its host and its port
// are set.
std::vector<TScriptEndpoint> ScriptEndpoints(const TScriptDownloadConfig& c) {
  const QString path = QString::fromLatin1(kScriptEndpointPath);
  std::vector<TScriptEndpoint> endpoints;
  if (!c.ZRSUpdateProxyHost.isEmpty() && !c.ZRSUpdateProxyPort.isEmpty())
    endpoints.push_back(
        {(c.ZRSUpdateProxySecured ? QStringLiteral("https://") : QStringLiteral("http://")) +
             c.ZRSUpdateProxyHost + u':' + c.ZRSUpdateProxyPort + path,
         true});
  endpoints.push_back({QStringLiteral("https://") + c.UssdGatewayHost + path, false});
  endpoints.push_back({QStringLiteral("https://") + c.ApiHost + path, false});
  endpoints.push_back({QStringLiteral("http://") + c.ApiHost + path, false});
  return endpoints;
}

bool IsLoopbackUrl(const QString& url) {
  const QString host = QUrl(url).host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  if (host == u"::1") return true;
  const QStringList parts = host.split(u'.');
  if (parts.size() != 4 || parts.first() != u"127") return false;
  for (const QString& part : parts) {
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok || value < 0 || value > 255) return false;
  }
  return true;
}

TScriptPostOutcome PostScriptRequest(const TScriptDownloadConfig& config, const QString& body,
                                     const QString& LogCategory, const TScriptLog& log) {
  TScriptPostOutcome outcome;
  for (const TScriptEndpoint& endpoint : ScriptEndpoints(config)) {
    const bool secure = endpoint.Url.startsWith(QLatin1String("https://"));
    const bool loopback = IsLoopbackUrl(endpoint.Url);
    http::HttpPostResult result;
    // The refusal takes the place of a request, so nothing of the body leaves the machine
    // unenciphered.
    if (!secure && !loopback) {
      result.Error = QStringLiteral("plain HTTP is refused for a host other than this machine");
    } else {
      http::HttpPostRequest request;
      request.Url = endpoint.Url.toUtf8();
      request.Body = codec::UnicodeToAnsi(body);
      request.ContentType = "text/xml; charset=utf-8";
      request.ConnectTimeOutMs = config.ConnectTimeOutMs;
      request.CaFile = config.CaFile;
      result = http::HttpPost(request);
    }
    if (result.Ok) {
      outcome.Posted = true;
      outcome.Verified = secure || loopback;
      outcome.Reply = codec::AnsiToUnicode(result.Body);
      return outcome;
    }
    // Each failure replaces the one before, so after the loop only the last is left.
    outcome.Error = result.Error;
    // The log callback may be unset, and calling an empty std::function throws.
    if (endpoint.Proxy && config.DebugLevel > 0 && log)
      log(LogCategory,
          QStringLiteral("Could not connect to Proxy update server (") + config.ZRSUpdateProxyHost +
              u':' + config.ZRSUpdateProxyPort + u')',
          1, 255);
  }
  return outcome;
}

}  // namespace zr::runtime
