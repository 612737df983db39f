// The description dialog's entry of the photo windows.
#include "social/relations/windows/PhotoDescriptionWindows.h"

#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"

namespace zr::social::relations {

apps::neighbours::TZRImageDescription TPhotoDescriptionWindows::UpdatePhotDescription(
    const apps::neighbours::TZRImageDescription& description) {
  return ZRPhotoDescriptorUpdate().UpdatePhotDescription(description);
}

}  // namespace zr::social::relations
