// The basket of pending purchases: what is added, answered, removed or bought
// shows in the basket list and its count.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Basket final {
 public:
  explicit Basket(const CommandTable& demo);
  void Register(SessionHandlers& handlers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Insert(const QStringList& s, const DemoAnswer& demo);
  Answer List(const QStringList& s, const DemoAnswer& demo);
  Answer Count(const QStringList& s, const DemoAnswer& demo);
  Answer Remove(const QStringList& s, const DemoAnswer& demo);
  Answer Save(const QStringList& s, const DemoAnswer& demo);
  Answer Purchase(const QStringList& s, const DemoAnswer& demo);

  // The account's basket, taken from the demo's list on first use.
  std::vector<Row>& Of(const QString& account, const DemoAnswer& demo);

  QHash<QString, Row> products_;  // publication line -> the basket cells it fills
  QHash<QString, std::vector<Row>> baskets_;
  qint64 nextEntry_ = 9501;
};

}  // namespace zr::sim
