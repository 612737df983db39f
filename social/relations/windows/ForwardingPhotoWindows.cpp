// Passing the photo windows' entries on.
#include "social/relations/windows/ForwardingPhotoWindows.h"

namespace zr::social::relations {

// Hands each photo window call to the next implementation, and answers for itself when there is
// none: SavePhotos gives false, ShowGallery does nothing, and UpdatePhotDescription returns the
// description it was given, so callers need no test of their own.
TForwardingPhotoWindows::TForwardingPhotoWindows(
    std::shared_ptr<apps::neighbours::IPhotoWindows> next)
    : next_(std::move(next)) {}

bool TForwardingPhotoWindows::SavePhotos(core::TZRImageHeader& Header) {
  return next_ && next_->SavePhotos(Header);
}

void TForwardingPhotoWindows::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID,
                                          qint64 AppID) {
  if (next_) next_->ShowGallery(ItemID, ItemType, AlbumID, AppID);
}

apps::neighbours::TZRImageDescription TForwardingPhotoWindows::UpdatePhotDescription(
    const apps::neighbours::TZRImageDescription& description) {
  return next_ ? next_->UpdatePhotDescription(description) : description;
}

}  // namespace zr::social::relations
