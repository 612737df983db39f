// The pictures the image host answered "not found" for during the session:
// they are not asked again until a new upload of their item or a sign-in.
// Not locked itself: the image service holds its one lock around every use.
#pragma once

#include <QSet>

#include "core/images/ImageNames.h"

namespace zr::core {

class TMissingPictures final {
 public:
  void Remember(const TImageKey& key) { keys_.insert(key); }
  bool Knows(const TImageKey& key) const { return keys_.contains(key); }
  // Every size and identifier of one item: an upload may bring any of them.
  void ForgetItem(qint64 itemID, int itemType);
  void Clear() { keys_.clear(); }

 private:
  QSet<TImageKey> keys_;
};

}  // namespace zr::core
