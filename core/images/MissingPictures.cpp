// A linear pass is enough: forgetting happens once per upload.
#include "core/images/MissingPictures.h"

namespace zr::core {

void TMissingPictures::ForgetItem(qint64 itemID, int itemType) {
  keys_.removeIf(
      [&](const TImageKey& key) { return key.ItemID == itemID && key.ItemType == itemType; });
}

}  // namespace zr::core
