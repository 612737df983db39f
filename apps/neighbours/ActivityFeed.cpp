// The social feed's registration point.
#include "apps/neighbours/ActivityFeed.h"

namespace zr::apps::neighbours {
namespace {

// Holds the one registered social feed in a function-local static, built on first use and
// therefore ready whenever a caller registers.
std::shared_ptr<IActivityFeed>& Registered() {
  static std::shared_ptr<IActivityFeed> feed;
  return feed;
}

}  // namespace

std::shared_ptr<IActivityFeed> ActivityFeed() {
  return Registered();
}

void SetActivityFeed(std::shared_ptr<IActivityFeed> feed) {
  Registered() = std::move(feed);
}

}  // namespace zr::apps::neighbours
