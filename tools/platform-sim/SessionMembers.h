// A list of the people a request names by their user identifiers (tagged
// users, a publication's people): one row per person, from their page.
#pragma once

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Members final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> Named(const QStringList& s, const DemoAnswer& demo);
};

}  // namespace zr::sim
