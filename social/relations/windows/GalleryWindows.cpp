// The gallery entry of the photo windows.
#include "social/relations/windows/GalleryWindows.h"

#include "social/relations/windows/AccountPhotoGallerie.h"

namespace zr::social::relations {

// Opens the gallery through a callable that is asked on each ShowGallery call, so building this
// object needs no gallery window yet, and the next implementation is not asked for that entry.
TGalleryWindows::TGalleryWindows(std::shared_ptr<apps::neighbours::IPhotoWindows> next,
                                 std::function<TAccountPhotoGallerie&()> Gallery)
    : TForwardingPhotoWindows(std::move(next)), gallery_(std::move(Gallery)) {}

void TGalleryWindows::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
  gallery_().ShowGallery(ItemID, ItemType, AlbumID, AppID);
}

}  // namespace zr::social::relations
