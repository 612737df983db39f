// The photo windows.
#include "social/relations/windows/PhotoWindows.h"

#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"

namespace zr::social::relations {

TPhotoWindows::TPhotoWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next)
    : next_(std::move(next)) {}

bool TPhotoWindows::SavePhotos(core::TZRImageHeader& Header) {
  return upload::TAccountPhotoGalleryMultiUpload::SavePhotos(Header);
}

void TPhotoWindows::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
  if (next_) next_->ShowGallery(ItemID, ItemType, AlbumID, AppID);
}

apps::neighbours::TZRImageDescription TPhotoWindows::UpdatePhotDescription(
    const apps::neighbours::TZRImageDescription& description) {
  return next_ ? next_->UpdatePhotDescription(description) : description;
}

}  // namespace zr::social::relations
