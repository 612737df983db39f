// Names of a picture: its file in the local cache and its path on the image host.
#pragma once

#include <QString>

namespace zr::core {

struct TImageKey {
  qint64 ItemID = 0;
  int ItemType = 0;     // 1 account, 2 user, 3 product
  int ThumbNumber = 0;  // 1, 2 or 4
  qint64 ImageID = 0;   // -1: the item's current profile picture; 0: none

  friend bool operator==(const TImageKey&, const TImageKey&) = default;
};

size_t qHash(const TImageKey& key, size_t seed = 0);

// "1_1001_Thumb2_77.JPG"; no identifier suffix unless ImageID > 0.
QString CacheFileName(const TImageKey& key);
// "Accounts/Account_1001_Thumb2_77.JPG" under "/zandorel/Pictures/"; empty
// for an unknown kind.
QString RemotePicturePath(const TImageKey& key);
// "http://HOST/zandorel/Pictures/..." (empty for an unknown kind).
QString RemotePictureUrl(const QString& imageHost, const TImageKey& key);

}  // namespace zr::core
