// The registered vote windows.
#include "apps/neighbours/VoteWindows.h"

namespace zr::apps::neighbours {
namespace {

// Holds the registered vote windows; callers receive a shared pointer, so a replacement does not
// free windows still in use.
std::shared_ptr<IVoteWindows>& Registered() {
  static std::shared_ptr<IVoteWindows> windows;
  return windows;
}

}  // namespace

std::shared_ptr<IVoteWindows> VoteWindows() {
  return Registered();
}

void SetVoteWindows(std::shared_ptr<IVoteWindows> windows) {
  Registered() = std::move(windows);
}

}  // namespace zr::apps::neighbours
