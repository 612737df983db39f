// The uploader and the gallery pass to the windows given.
#include "social/relations/windows/PhotoDescriptionWindows.h"

#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"

namespace zr::social::relations {

TPhotoDescriptionWindows::TPhotoDescriptionWindows(
    std::shared_ptr<apps::neighbours::IPhotoWindows> next)
    : next_(std::move(next)) {}

bool TPhotoDescriptionWindows::SavePhotos(core::TZRImageHeader& Header) {
  return next_ && next_->SavePhotos(Header);
}

void TPhotoDescriptionWindows::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID,
                                           qint64 AppID) {
  if (next_) next_->ShowGallery(ItemID, ItemType, AlbumID, AppID);
}

apps::neighbours::TZRImageDescription TPhotoDescriptionWindows::UpdatePhotDescription(
    const apps::neighbours::TZRImageDescription& description) {
  return ZRPhotoDescriptorUpdate().UpdatePhotDescription(description);
}

}  // namespace zr::social::relations
