// Qt's default TLS configuration, extended by the extra authorities of the settings.
#include "platform/http/QtTlsTrust.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include "platform/settings/Settings.h"

namespace zr::http {

bool TrustExtraCaInQt(const QString& CaFile) {
  if (CaFile.isEmpty()) return true;
  const QList<QSslCertificate> authorities = QSslCertificate::fromPath(CaFile, QSsl::Pem);
  if (authorities.isEmpty()) return false;
  QSslConfiguration config = QSslConfiguration::defaultConfiguration();
  config.addCaCertificates(authorities);
  QSslConfiguration::setDefaultConfiguration(config);
  return true;
}

bool TrustExtraCaInQt() {
  return TrustExtraCaInQt(settings::Settings::instance().Deployment(settings::kExtraCaFile));
}

}  // namespace zr::http
