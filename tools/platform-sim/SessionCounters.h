// The counters under a publication, a picture or a comment: the demo's own,
// then what the session added to them (comments, replies, fans, shares,
// sponsorings).
#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

// The comments or replies the session added to a thread ("item:<id>" or
// "reply:<comment>").
using AddedInThread = std::function<int(const QString& thread)>;

class Counters final {
 public:
  explicit Counters(AddedInThread added) : added_(std::move(added)) {}
  void Register(SessionHandlers& handlers, SessionWatchers& watchers);

 private:
  using Answer = std::optional<SessionAnswer>;
  Answer Infos(const QStringList& s, const DemoAnswer& demo);
  Answer Fan(const QStringList& s, const DemoAnswer& demo);
  Answer Share(const QStringList& s, const DemoAnswer& demo);

  AddedInThread added_;
  QHash<QString, int> fanChanges_;  // SocialItemKey -> fans added (-1, 0 or 1)
  QHash<QString, int> shares_;      // "item:" or "picture:" id -> shares made in the session
  // SponsoredItemKey -> sponsor's user -> sponsorings paid in the session
  QHash<QString, QHash<QString, int>> sponsors_;
};

}  // namespace zr::sim
