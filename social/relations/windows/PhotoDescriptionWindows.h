// The photo windows with the description dialog in place of its stand-in;
// the uploader and the gallery stay those given.
#pragma once

#include <memory>

#include "apps/neighbours/IPhotoWindows.h"

namespace zr::social::relations {

class TPhotoDescriptionWindows final : public apps::neighbours::IPhotoWindows {
 public:
  explicit TPhotoDescriptionWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next);

  bool SavePhotos(core::TZRImageHeader& Header) override;
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override;
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override;

 private:
  std::shared_ptr<apps::neighbours::IPhotoWindows> next_;
};

}  // namespace zr::social::relations
