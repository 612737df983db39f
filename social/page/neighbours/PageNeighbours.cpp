// The registered services of the social page's neighbours.
#include "social/page/neighbours/PageNeighbours.h"

namespace zr::social::page {
namespace {

// Keeps one process-wide set of services in a function-local static, empty until SetPageNeighbours
// replaces it whole. TScopedPageNeighbours copies the current set, installs another and puts the
// copy back when destroyed, so nested scopes must end in reverse order.
TPageNeighbours& Registered() {
  static TPageNeighbours services;
  return services;
}

}  // namespace

const TPageNeighbours& PageNeighbours() {
  return Registered();
}

void SetPageNeighbours(TPageNeighbours services) {
  Registered() = std::move(services);
}

TScopedPageNeighbours::TScopedPageNeighbours(TPageNeighbours services)
    : previous_(PageNeighbours()) {
  SetPageNeighbours(std::move(services));
}

TScopedPageNeighbours::~TScopedPageNeighbours() {
  SetPageNeighbours(std::move(previous_));
}

}  // namespace zr::social::page
