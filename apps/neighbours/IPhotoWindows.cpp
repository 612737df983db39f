// The registered photo windows.
#include "apps/neighbours/IPhotoWindows.h"

namespace zr::apps::neighbours {
namespace {

// Holds the registered photo windows for all callers; setting a null pointer unregisters them, and
// callers then find none.
std::shared_ptr<IPhotoWindows>& Registered() {
  static std::shared_ptr<IPhotoWindows> windows;
  return windows;
}

}  // namespace

std::shared_ptr<IPhotoWindows> PhotoWindows() {
  return Registered();
}

void SetPhotoWindows(std::shared_ptr<IPhotoWindows> windows) {
  Registered() = std::move(windows);
}

}  // namespace zr::apps::neighbours
