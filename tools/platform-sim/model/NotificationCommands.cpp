// What the notification centre asks besides the social alerts: the messages
// that wait unseen, counted and listed by correspondent.
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/MoneyBooking.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::sim {
namespace {

// Request: 0 the user. Reply: "OK" and the count of messages not seen yet.
ModelAnswer MessagesReceived(DemoModel& model, const QStringList& s) {
  if (!UserExists(model, s.value(0).toLongLong()))
    return {Refused(QStringLiteral("Unknown user.")), {0}};
  const qint64 waiting = model.Count(
      QStringLiteral("SELECT COUNT(*) FROM chat_messages WHERE to_user = ? AND seen = 0"),
      {s.value(0).toLongLong()});
  return {{QStringLiteral("OK"), QString::number(waiting)}, {0}};
}

// Request: 0 the user, 2 the correspondents already shown (the whole list is
// sent again either way). Reply: slot 0 the count of chats; columns 1-14: the
// newest unseen message's id, the correspondent, the page's name, the user's
// and page's pictures, the subject, the time, the messages waiting, "0" not
// seen, 11 the no-photo picture.
ModelAnswer AbsenceChats(DemoModel& model, const QStringList& s) {
  const ModelRows rows = model.Rows(
      QStringLiteral(
          "WITH w AS (SELECT from_user, MAX(id) AS last, COUNT(*) AS n FROM chat_messages "
          "WHERE to_user = ? AND seen = 0 GROUP BY from_user) "
          "SELECT w.last, w.from_user, COALESCE(a.name, u.name), COALESCE(u.picture, 0), "
          "COALESCE(a.picture, 0), m.subject, m.at, w.n, 0, '', 1, '', '', '' FROM w "
          "JOIN chat_messages m ON m.id = w.last JOIN users u ON u.id = w.from_user "
          "LEFT JOIN accounts a ON a.id = u.account ORDER BY w.last DESC"),
      {s.value(0).toLongLong()});
  return {QStringList{QString::number(rows.size())} + ListColumns(rows, 14), {0, 2}};
}

}  // namespace

void RegisterNotificationCommands(ModelCommands& commands) {
  commands.insert(QStringLiteral("GET_MESSENGER_MSG_RECEIVED"), {MessagesReceived, {0}});
  commands.insert(QStringLiteral("GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"),
                  {AbsenceChats, {0, 2}});
}

}  // namespace zr::sim
