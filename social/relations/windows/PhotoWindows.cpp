// The photo windows.
#include "social/relations/windows/PhotoWindows.h"

#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"

namespace zr::social::relations {

// Goes straight to the uploader's static entry and never consults `next_`, which may therefore be
// null here.
bool TPhotoWindows::SavePhotos(core::TZRImageHeader& Header) {
  return upload::TAccountPhotoGalleryMultiUpload::SavePhotos(Header);
}

}  // namespace zr::social::relations
