// The registered cache of access-point scripts.
#include "script/services/AccessPointScripts.h"

#include <atomic>

namespace zr::builtins {
namespace {

std::atomic<IAccessPointScripts*> registered{nullptr};

}  // namespace

IAccessPointScripts* AccessPointScripts() {
  return registered.load();
}

void SetAccessPointScripts(IAccessPointScripts* Scripts) {
  registered.store(Scripts);
}

}  // namespace zr::builtins
