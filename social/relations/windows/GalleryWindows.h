// The photo windows' gallery entry answered by the item gallery; the
// uploader and the description dialog go on to the next implementation.
#pragma once

#include <functional>
#include <memory>

#include "apps/neighbours/IPhotoWindows.h"

namespace zr::social::relations {

class TAccountPhotoGallerie;

class TGalleryWindows final : public apps::neighbours::IPhotoWindows {
 public:
  // `Gallery` gives the one gallery window, made on first use.
  TGalleryWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next,
                  std::function<TAccountPhotoGallerie&()> Gallery);

  bool SavePhotos(core::TZRImageHeader& Header) override;
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override;
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override;

 private:
  std::shared_ptr<apps::neighbours::IPhotoWindows> next_;
  std::function<TAccountPhotoGallerie&()> gallery_;
};

}  // namespace zr::social::relations
