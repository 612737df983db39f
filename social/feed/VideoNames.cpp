#include "social/feed/VideoNames.h"

#include <QDir>

#include "core/images/ImageHeader.h"
#include "core/images/ImageNames.h"

namespace zr::social::feed {
namespace {

constexpr int kVideoThumb = 4;
const QString kVideoSuffix = QStringLiteral(".mp4");

}  // namespace

QString VideoUrl(const QString& baseUrl, const core::TZRImageHeader& header) {
  QString path =
      core::RemotePicturePath({header.ItemID, int(header.ItemType), kVideoThumb, header.ImageID});
  if (path.isEmpty()) {
    path = header.MediaFileName;
  } else {
    path.truncate(path.lastIndexOf(u'.'));
    path += kVideoSuffix;
  }
  return baseUrl + QStringLiteral("/zandorel/Pictures/") + path;
}

QString VideoLocalPath(const QString& cacheFolder, const core::TZRImageHeader& header) {
  return QDir(cacheFolder)
      .filePath(QString::number(header.ItemID) + QStringLiteral("_Thumb4_") +
                QString::number(header.ImageID) + kVideoSuffix);
}

}  // namespace zr::social::feed
