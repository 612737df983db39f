// The notification lists as the client pages them: a next page brings the
// rows this list has not sent since its first page, each row once. A circle
// alert the list delivered is no longer counted as new.
#pragma once

#include <QHash>
#include <QSet>

#include "tools/platform-sim/SimSession.h"

namespace zr::sim {

class Notifications final {
 public:
  void Register(SessionHandlers& handlers);

 private:
  std::optional<SessionAnswer> Page(const QStringList& s, const DemoAnswer& demo);
  std::optional<SessionAnswer> Counts(const QStringList& s, const DemoAnswer& demo);

  QHash<QStringList, QSet<QString>> sent_;         // user, relevance and flow -> rows sent
  QHash<QString, QSet<QString>> circleDelivered_;  // user -> circle rows ever sent
};

}  // namespace zr::sim
