// Where a video lies on the image host and where its copy belongs in the
// media cache.
#pragma once

#include <QString>

namespace zr::core {
struct TZRImageHeader;
}

namespace zr::social::feed {

// baseUrl + "/zandorel/Pictures/" + the picture's path of thumb 4 ending in
// ".mp4" for accounts, users and products; the header's own MediaFileName
// for any other kind.
QString VideoUrl(const QString& baseUrl, const core::TZRImageHeader& header);
// cacheFolder + ItemID + "_Thumb4_" + ImageID + ".mp4", whatever the kind.
QString VideoLocalPath(const QString& cacheFolder, const core::TZRImageHeader& header);

}  // namespace zr::social::feed
