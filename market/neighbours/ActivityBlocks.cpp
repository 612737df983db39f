// The registered maker of the market preview's activity blocks.
#include "market/neighbours/ActivityBlocks.h"

namespace zr::market::neighbours {
namespace {

ActivityBlockFactory& RegisteredBlocks() {
  static ActivityBlockFactory factory;
  return factory;
}

}  // namespace

const ActivityBlockFactory& ActivityBlocks() {
  return RegisteredBlocks();
}

void SetActivityBlocks(ActivityBlockFactory factory) {
  RegisteredBlocks() = std::move(factory);
}

}  // namespace zr::market::neighbours
