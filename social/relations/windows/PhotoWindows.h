// The photo windows the other families open: the picture uploader is this
// family's; the entries whose window lives elsewhere go on to `next`.
#pragma once

#include <memory>

#include "apps/neighbours/IPhotoWindows.h"

namespace zr::social::relations {

class TPhotoWindows final : public apps::neighbours::IPhotoWindows {
 public:
  explicit TPhotoWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next);

  bool SavePhotos(core::TZRImageHeader& Header) override;
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override;
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override;

 private:
  std::shared_ptr<apps::neighbours::IPhotoWindows> next_;
};

}  // namespace zr::social::relations
