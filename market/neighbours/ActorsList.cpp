// The registered actors list.
#include "market/neighbours/ActorsList.h"

namespace zr::market::neighbours {
namespace {

// Keeps the one registered actors list in a function-local static, built on first use; callers
// receive a shared copy, empty until one is set.
std::shared_ptr<IActorsList>& RegisteredActors() {
  static std::shared_ptr<IActorsList> list;
  return list;
}

}  // namespace

std::shared_ptr<IActorsList> ActorsList() {
  return RegisteredActors();
}

void SetActorsList(std::shared_ptr<IActorsList> list) {
  RegisteredActors() = std::move(list);
}

}  // namespace zr::market::neighbours
