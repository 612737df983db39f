// The platform-wide search of people, pages, groups, products and
// publications: only the results whose texts hold what is typed, of the kind
// asked, a page at a time.
#pragma once

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Search final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> Find(const QStringList& s, const DemoAnswer& demo);
};

}  // namespace zr::sim
