// What the notification centre asks besides the social alerts: the chats that
// wait for an answer. The demo's messenger holds no messages.
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {
namespace {

// Request: 0 the user, 2 the chat partners shown ("2104,2105"). Reply: slot
// 0 the count of chats; none waits, so the list is empty for every user.
ModelAnswer AbsenceChats(DemoModel&, const QStringList&) {
  return {{QStringLiteral("0")}, {0, 2}};
}

}  // namespace

void RegisterNotificationCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"),
                  {AbsenceChats, {0, 2}});
}

}  // namespace zr::sim
