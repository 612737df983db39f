// Sponsoring paid from the balance: checked and taken from the sponsor's
// balance.
#pragma once

#include <QHash>
#include <QString>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class MoneyBook;

class Purchases final {
 public:
  explicit Purchases(MoneyBook& money);
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Sponsor(const QStringList& s, const DemoAnswer& demo);

  MoneyBook& money_;
};

}  // namespace zr::sim
