// Sending one notification load and reading its reply.
#include "social/relations/notifications/NotificationRequests.h"

#include "core/request/LoggedRequest.h"
#include "platform/settings/Settings.h"

namespace zr::social::relations {

// Sends one load and wraps the answer in an outcome that names the load it belongs to.
// RunNotificationLoad takes the command and cache level from the load's table row, and
// ReadLoadReply lets the reply kind of that row choose the reader, so at most one of the three
// optionals is filled and Done follows it. The deployment switch is not consulted on this path;
// checking it is left to the caller.
bool NotificationLoadsOn() {
  return settings::Settings::instance().Deployment(QString::fromLatin1(kNotificationLoadsKey),
                                                   QStringLiteral("0")) == u"1";
}

TLoadOutcome ReadLoadReply(TNotificationLoad load, const core::Reply& reply) {
  TLoadOutcome outcome;
  outcome.Load = load;
  switch (const TReplyKind kind = LoadRow(load).Reply) {
    case TReplyKind::SocialCounts:
      outcome.Social = ReadSocialCounts(reply);
      outcome.Done = outcome.Social.has_value();
      break;
    case TReplyKind::InvitationCount:
    case TReplyKind::SalesCount:
    case TReplyKind::ChatCount:
      outcome.Count = ReadSingleCount(reply);
      outcome.Done = outcome.Count.has_value();
      break;
    // Kinds without a case are read as lists, so a new count kind needs its own case above.
    default:
      outcome.List = ReadListReply(reply, kind);
      outcome.Done = outcome.List.has_value();
  }
  return outcome;
}

TLoadOutcome RunNotificationLoad(core::TServerObject& server, TNotificationLoad load,
                                 const QStringList& slotList) {
  const TLoadRow& row = LoadRow(load);
  core::RequestOptions options;
  options.cacheLevel = LoadCacheLevel(row, slotList);
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("notifications"), QString::fromLatin1(row.Command), slotList, options);
  if (!result) {
    // An unanswered request has the same shape as an unreadable reply: the load is named, Done is
    // false and the optionals are empty.
    TLoadOutcome failed;
    failed.Load = load;
    return failed;
  }
  return ReadLoadReply(load, *result);
}

}  // namespace zr::social::relations
