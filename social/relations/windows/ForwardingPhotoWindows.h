// The photo windows as a chain: each family answers its own entries and
// passes the others on to the next implementation (none: callers get
// nothing done).
#pragma once

#include <memory>

#include "apps/neighbours/IPhotoWindows.h"

namespace zr::social::relations {

class TForwardingPhotoWindows : public apps::neighbours::IPhotoWindows {
 public:
  explicit TForwardingPhotoWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next);

  bool SavePhotos(core::TZRImageHeader& Header) override;
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override;
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override;

 private:
  std::shared_ptr<apps::neighbours::IPhotoWindows> next_;
};

}  // namespace zr::social::relations
