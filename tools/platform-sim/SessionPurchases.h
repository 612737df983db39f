// Sponsoring paid from the balance: checked and taken from the sponsor's
// balance before the model records it.
#pragma once

#include <QString>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class MoneyBook;

class Purchases final {
 public:
  explicit Purchases(MoneyBook& money);
  // `checks`: what the session checks and pays before the model records it.
  void Register(SessionHandlers& handlers, SessionHandlers& checks);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Sponsor(const QStringList& s, const DemoAnswer& demo);

  MoneyBook& money_;
};

}  // namespace zr::sim
