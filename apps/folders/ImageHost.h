// The session's image host as the external files reach it: plain HTTP, or
// verified HTTPS when the deployment says so.
#pragma once

#include <QString>

namespace zr::apps {

// "1" selects https for the uploads and the files' pictures.
inline constexpr auto kImagesHostHttpsKey = "ImagesHostHttps";

// "http://HOST" or "https://HOST" for the session's image host.
QString ImageHostBaseUrl();

}  // namespace zr::apps
