// The runtime exchange's endpoint list from the deployment values.
#include "platform/settings/Protocol3Endpoints.h"

#include <QRegularExpression>

#include "platform/settings/Settings.h"

namespace zr::settings {
namespace {

QString HostOnly(const QString& hostPort) {
  QString host = hostPort.trimmed();
  const qsizetype scheme = host.indexOf(QLatin1String("://"));
  if (scheme >= 0) host = host.mid(scheme + 3);
  host = host.section(u'/', 0, 0);
  // A bracketed IPv6 address has colons of its own, so it must be handled before the cut at the
  // first colon: "[::1]:80" gives "[::1]".
  if (host.startsWith(u'[')) return host.section(u']', 0, 0) + u']';
  return host.section(u':', 0, 0);
}

}  // namespace

QStringList ParseProtocol3Endpoints(const QString& text) {
  static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
  QStringList endpoints;
  for (const QString& item : text.split(separators, Qt::SkipEmptyParts)) {
    const bool hasScheme = item.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                           item.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    QString endpoint = hasScheme ? item : QStringLiteral("http://") + item;
    while (endpoint.endsWith(u'/')) endpoint.chop(1);
    endpoints << endpoint;
  }
  return endpoints;
}

QStringList Protocol3Endpoints(const Settings& settings) {
  const QString configured = settings.Deployment(QString::fromLatin1(kProtocol3Endpoints));
  // A configured list replaces the default endpoints, it does not add to them. A value of blanks
  // counts as not configured.
  if (!configured.trimmed().isEmpty()) return ParseProtocol3Endpoints(configured);
  const QString host = HostOnly(settings.Deployment(QString::fromLatin1(kProtocol3DefaultHostKey)));
  if (host.isEmpty()) return {};
  // A port written with the host has been dropped by now: "host:9000" still gives ports 80 and 81.
  return {QStringLiteral("http://%1:80").arg(host), QStringLiteral("http://%1:81").arg(host)};
}

}  // namespace zr::settings
