// The photo windows the other families open: the picture uploader is this
// family's; the entries whose window lives elsewhere go on to `next`.
#pragma once

#include "social/relations/windows/ForwardingPhotoWindows.h"

namespace zr::social::relations {

class TPhotoWindows final : public TForwardingPhotoWindows {
 public:
  using TForwardingPhotoWindows::TForwardingPhotoWindows;

  bool SavePhotos(core::TZRImageHeader& Header) override;
};

}  // namespace zr::social::relations
