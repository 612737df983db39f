// Reading the platform address and lending it to the script server's settings.
#include "tools/script-run/RunPlatform.h"

#include <QUrl>

#include "platform/settings/Settings.h"

namespace zr::tools {

std::optional<TPlatformAddress> ParsePlatformAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() ||
      (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https")) ||
      url.host().isEmpty() || url.port() <= 0 || !url.userInfo().isEmpty() || url.hasQuery() ||
      url.hasFragment() || (!url.path().isEmpty() && url.path() != QLatin1StringView("/")))
    return std::nullopt;
  TPlatformAddress address;
  address.Host = url.host();
  address.Port = url.port();
  address.Secured = scheme == QLatin1StringView("https");
  address.Url = scheme + QStringLiteral("://") + address.HostPort();
  return address;
}

// Without an address saved_ stays empty, so neither this nor the destructor touches the
// environment.
TScopedScriptServer::TScopedScriptServer(const std::optional<TPlatformAddress>& address) {
  if (!address) return;
  const QPair<const char*, QString> values[] = {
      {"ZRSUpdateProxyHost", address->Host},
      {"ZRSUpdateProxyPort", QString::number(address->Port)},
      {"ZRSUpdateProxySecured", address->Secured ? QStringLiteral("1") : QStringLiteral("0")}};
  for (const auto& [key, value] : values) {
    const QByteArray name = settings::EnvironmentName(QString::fromLatin1(key)).toLatin1();
    // None means the variable was not set, which differs from set but empty: the destructor
    // removes the first and puts back the second. The old value must be read before qputenv
    // overwrites it.
    std::optional<QByteArray> previous;
    if (qEnvironmentVariableIsSet(name.constData())) previous = qgetenv(name.constData());
    saved_.append({name, previous});
    qputenv(name.constData(), value.toUtf8());
  }
}

TScopedScriptServer::~TScopedScriptServer() {
  for (const auto& [name, previous] : saved_) {
    if (previous)
      qputenv(name.constData(), *previous);
    else
      qunsetenv(name.constData());
  }
}

}  // namespace zr::tools
