// The image host's base address.
#include "apps/folders/ImageHost.h"

#include "core/login/Login.h"
#include "platform/settings/Settings.h"

namespace zr::apps {

// Joins a scheme to the login's image host: https when the deployment value is exactly "1", http
// for other values and by default.
QString ImageHostBaseUrl() {
  const bool https = settings::Settings::instance().Deployment(
                         QString::fromLatin1(kImagesHostHttpsKey), QStringLiteral("0")) == u"1";
  return (https ? QStringLiteral("https://") : QStringLiteral("http://")) +
         core::Login().ActiveHostImages();
}

}  // namespace zr::apps
