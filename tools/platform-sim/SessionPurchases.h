// Purchases and sponsoring paid from the balance: checked, taken from the
// buyer's balance and shown in the purchases list.
#pragma once

#include <QHash>
#include <QString>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Basket;
class MoneyBook;

class Purchases final {
 public:
  // `holders`: account -> its holder's name.
  Purchases(MoneyBook& money, Basket& basket, QHash<QString, QString> holders);
  // `checks`: what the session checks and pays before the model records it.
  void Register(SessionHandlers& handlers, SessionHandlers& checks);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Buy(const QStringList& s, const DemoAnswer& demo);
  Answer Sponsor(const QStringList& s, const DemoAnswer& demo);

  MoneyBook& money_;
  Basket& basket_;
  QHash<QString, QString> holders_;
  qint64 nextCode_ = 2001;
};

}  // namespace zr::sim
