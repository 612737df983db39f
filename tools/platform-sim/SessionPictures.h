// The picture slot of a publication's and a product's record: the profile
// picture of the one the record belongs to, as the platform gives it now.
#pragma once

#include <QString>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

// The profile picture of `id` of kind `type` ("1" account, "2" user, "3"
// product); empty when the demo gives none.
QString ProfilePictureOf(const DemoAnswer& demo, const QString& id, const char* type);

class RecordPictures final {
 public:
  void Register(SessionHandlers& handlers);
};

}  // namespace zr::sim
