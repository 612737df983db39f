// The basket of pending purchases: what is added, answered, removed or bought
// shows in the basket list and its count.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

// A published product as the demo's publications and market list it.
struct ProductLine {
  QString prod, name, cost, currency, unit, image, pub, pubName, seller, sellerName;
};

class Basket final {
 public:
  explicit Basket(const CommandTable& demo);
  void Register(SessionHandlers& handlers);
  // The published product `pubProd` names, when the demo has it.
  std::optional<ProductLine> Product(const QString& pubProd) const;
  // The name of publication `pub`, empty when the demo has none.
  QString PublicationName(const QString& pub) const;
  // What is bought leaves the account's basket: one line of that product,
  // the one of that market day when there is one; its twins stay.
  void Bought(const QString& account, const QString& pubProd, const QString& day,
              const DemoAnswer& demo);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Insert(const QStringList& s, const DemoAnswer& demo);
  Answer List(const QStringList& s, const DemoAnswer& demo);
  Answer Count(const QStringList& s, const DemoAnswer& demo);
  Answer Remove(const QStringList& s, const DemoAnswer& demo);
  Answer Save(const QStringList& s, const DemoAnswer& demo);

  // The account's basket, taken from the demo's list on first use.
  std::vector<Row>& Of(const QString& account, const DemoAnswer& demo);

  QHash<QString, ProductLine> products_;  // by publication line
  QHash<QString, std::vector<Row>> baskets_;
  qint64 nextEntry_ = 9501;
};

}  // namespace zr::sim
