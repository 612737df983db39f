// The notification lists as the client pages them: its offset counts the rows
// it placed, not those handed to the alert pop-up, so a page starts after the
// rows the client placed and holds every row once.
#pragma once

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Notifications final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> Page(const QStringList& s, const DemoAnswer& demo);
};

}  // namespace zr::sim
