// The search in a list of an item's actors: only the rows whose names hold
// what is typed, a page at a time.
#pragma once

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Search final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> FindActors(const QStringList& s, const DemoAnswer& demo);
};

}  // namespace zr::sim
