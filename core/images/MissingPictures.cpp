// A linear pass is enough: forgetting happens once per upload.
#include "core/images/MissingPictures.h"

namespace zr::core {
namespace {

// Keeps exact keys of pictures the host lacks, and "no profile picture" answers under a key whose
// last two fields ItemOf fixes, so one answer is found from any key of the item.
TImageKey ItemOf(const TImageKey& key) {
  return {key.ItemID, key.ItemType, 0, -1};
}

}  // namespace

void TMissingPictures::RememberNoProfile(const TImageKey& key, std::optional<int> placeholder) {
  // A later answer replaces the earlier one, even when it names no placeholder.
  noProfile_.insert(ItemOf(key), {placeholder});
}

std::optional<TNoProfilePicture> TMissingPictures::NoProfile(const TImageKey& key) const {
  const auto it = noProfile_.constFind(ItemOf(key));
  if (it == noProfile_.cend()) return std::nullopt;
  return *it;
}

void TMissingPictures::ForgetItem(qint64 itemID, int itemType) {
  keys_.removeIf(
      [&](const TImageKey& key) { return key.ItemID == itemID && key.ItemType == itemType; });
  noProfile_.remove(ItemOf({itemID, itemType, 0, -1}));
}

void TMissingPictures::Clear() {
  keys_.clear();
  noProfile_.clear();
}

}  // namespace zr::core
