// The names are built from numbers only, so nothing outside reaches a path.
#include "core/images/ImageNames.h"

#include <QHashFunctions>

namespace zr::core {
namespace {

// Builds cache names and image-host addresses from a picture key. Both share this suffix, which is
// empty for 0 and -1, so user 1001 with thumb 4 and no identifier is cached as
// "2_1001_Thumb4.JPG". An unknown kind has an empty prefix, which empties the path and then the
// URL, while the cache name is still built.
QString Suffix(const TImageKey& key) {
  return key.ImageID > 0 ? QStringLiteral("_%1").arg(key.ImageID) : QString();
}

QString KindPrefix(int itemType) {
  switch (itemType) {
    case 1:
      return QStringLiteral("Accounts/Account_");
    case 2:
      return QStringLiteral("Users/User_");
    case 3:
      return QStringLiteral("Products/Product_");
    default:
      return {};
  }
}

}  // namespace

// Covers the same four fields as operator==, so equal keys hash alike.
size_t qHash(const TImageKey& key, size_t seed) {
  return qHashMulti(seed, key.ItemID, key.ItemType, key.ThumbNumber, key.ImageID);
}

QString CacheFileName(const TImageKey& key) {
  return QStringLiteral("%1_%2_Thumb%3%4.JPG")
      .arg(key.ItemType)
      .arg(key.ItemID)
      .arg(key.ThumbNumber)
      .arg(Suffix(key));
}

QString RemotePicturePath(const TImageKey& key) {
  const QString prefix = KindPrefix(key.ItemType);
  if (prefix.isEmpty()) return {};
  return prefix +
         QStringLiteral("%1_Thumb%2%3.JPG").arg(key.ItemID).arg(key.ThumbNumber).arg(Suffix(key));
}

QString RemotePictureUrl(const QString& imageHost, const TImageKey& key) {
  const QString path = RemotePicturePath(key);
  if (path.isEmpty()) return {};
  return QStringLiteral("http://") + imageHost + QStringLiteral("/zandorel/Pictures/") + path;
}

}  // namespace zr::core
