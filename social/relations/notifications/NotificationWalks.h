// The two repositioning walks of the centre's lists: a newer row moves just
// above the older rows that lie above it, so the newest stay on top.
#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

namespace zr::social::relations {

struct TWalkRow {
  int Relevance = 0;
  qint64 Order = 0;  // IDDateTime of a notification, NEng of a chat
  bool Visible = true;
  int Top = 0;
  const void* Parent = nullptr;
};

struct TWalkResult {
  int Top = 0;
  // The entry the row now lies directly above.
  int Above = -1;
};

// Entries 0 to rows.size() - 1 are in use. With `selfAlerts` the rows of
// relevance 2 or more in the same box, else the circle rows (any box).
std::optional<TWalkResult> SocialNotificationWalk(const std::vector<TWalkRow>& rows, int index,
                                                  bool selfAlerts);
// The chat rows of earlier displays, entries 0 to `earlier` - 1.
std::optional<TWalkResult> MessengerWalk(const std::vector<TWalkRow>& rows, int index, int earlier);

}  // namespace zr::social::relations
