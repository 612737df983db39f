// Searches: the platform-wide one (people, pages, groups, products,
// publications) and the one in a list of an item's actors: only the rows
// whose texts hold what is typed, of the kind asked, a page at a time.
#pragma once

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Search final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> Find(const QStringList& s, const DemoAnswer& demo);
  std::optional<SessionAnswer> FindActors(const QStringList& s, const DemoAnswer& demo);
};

}  // namespace zr::sim
