// The gallery entry of the photo windows.
#include "social/relations/windows/GalleryWindows.h"

#include "social/relations/windows/AccountPhotoGallerie.h"

namespace zr::social::relations {

TGalleryWindows::TGalleryWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next,
                                 std::function<TAccountPhotoGallerie&()> Gallery)
    : next_(std::move(next)), gallery_(std::move(Gallery)) {}

bool TGalleryWindows::SavePhotos(core::TZRImageHeader& Header) {
  return next_ && next_->SavePhotos(Header);
}

void TGalleryWindows::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
  gallery_().ShowGallery(ItemID, ItemType, AlbumID, AppID);
}

apps::neighbours::TZRImageDescription TGalleryWindows::UpdatePhotDescription(
    const apps::neighbours::TZRImageDescription& description) {
  if (!next_) return description;
  return next_->UpdatePhotDescription(description);
}

}  // namespace zr::social::relations
