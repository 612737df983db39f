// The photo windows with the description dialog in place of its stand-in;
// the uploader and the gallery stay those given.
#pragma once

#include "social/relations/windows/ForwardingPhotoWindows.h"

namespace zr::social::relations {

class TPhotoDescriptionWindows final : public TForwardingPhotoWindows {
 public:
  using TForwardingPhotoWindows::TForwardingPhotoWindows;

  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override;
};

}  // namespace zr::social::relations
