// Who acted on an item: the fans, sharers, sponsors and commenters the
// session added show in the actors lists, and a fan who left no longer does.
#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "tools/platform-sim/SessionRows.h"
#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Actors final {
 public:
  explicit Actors(QHash<QString, Holder> holders) : holders_(std::move(holders)) {}
  void Register(SessionHandlers& handlers, SessionWatchers& watchers);

 private:
  using Answer = std::optional<SessionAnswer>;
  void Fan(const QStringList& s, const SessionAnswer& answer);
  void Share(const QStringList& s, const SessionAnswer& answer);
  void Comment(const QStringList& s, const SessionAnswer& answer);
  void Sponsor(const QStringList& s, const SessionAnswer& answer);
  Answer List(const QStringList& s, const DemoAnswer& demo);

  Row Someone(const QString& user, const QString& account, const QString& login) const;

  QHash<QString, Holder> holders_;              // by account
  QHash<QString, std::vector<Row>> added_;      // "<kind>/<SocialItemKey>" -> newest first
  QHash<QString, QHash<QString, Row>> fanned_;  // SocialItemKey -> user -> row, fan state turned
};

}  // namespace zr::sim
