// The notification centre's requests: one load of the table through the
// caller's request object, its reply read as the table says. Runs in a pool
// task; the outcome is applied on the main thread.
#pragma once

#include <QStringList>
#include <optional>

#include "social/relations/notifications/NotificationLoads.h"
#include "social/relations/notifications/NotificationReplies.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kNotificationLoadsKey = "NotificationLoads";

// The [Deployment] switch of the loads; off ("0") unless set to "1".
bool NotificationLoadsOn();

struct TLoadOutcome {
  TNotificationLoad Load = TNotificationLoad::SocialNotifications;
  // The whole reply was read (a count reply also said "OK").
  bool Done = false;
  std::optional<TListReply> List;
  std::optional<TSocialCounts> Social;
  std::optional<TSingleCount> Count;
};

// Reads an answered reply as the load's table row says.
TLoadOutcome ReadLoadReply(TNotificationLoad load, const core::Reply& reply);
TLoadOutcome RunNotificationLoad(core::TServerObject& server, TNotificationLoad load,
                                 const QStringList& slotList);

}  // namespace zr::social::relations
