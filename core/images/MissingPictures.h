// The pictures the image host answered "not found" for during the session,
// and the items the platform said have no profile picture: neither is asked
// again until a new upload of their item or a sign-in.
// Not locked itself: the image service holds its one lock around every use.
#pragma once

#include <QHash>
#include <QSet>
#include <optional>

#include "core/images/ImageNames.h"

namespace zr::core {

// The platform's "no picture" answer about an item's profile picture.
struct TNoProfilePicture {
  std::optional<int> Placeholder;  // the person's placeholder, when it named one
};

class TMissingPictures final {
 public:
  void Remember(const TImageKey& key) { keys_.insert(key); }
  bool Knows(const TImageKey& key) const { return keys_.contains(key); }
  // The answer holds for every size of the item's profile picture.
  void RememberNoProfile(const TImageKey& key, std::optional<int> placeholder);
  std::optional<TNoProfilePicture> NoProfile(const TImageKey& key) const;
  // Every size and identifier of one item: an upload may bring any of them.
  void ForgetItem(qint64 itemID, int itemType);
  void Clear();

 private:
  QSet<TImageKey> keys_;
  QHash<TImageKey, TNoProfilePicture> noProfile_;  // by item and kind only
};

}  // namespace zr::core
