// The membership acceptance of the invitation rows.
#include "social/relations/notifications/InvitationRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {

// Builds the seven slots of a membership acceptance and sends them, reducing the reply to a plain
// yes or no. Slots 5 and 6 keep what InitializeDataBuffer put there.
QStringList GroupMemberAcceptSlots(const TGroupMemberAccept& accept) {
  QStringList s;
  core::InitializeDataBuffer(s, 7);
  s[0] = QString::number(accept.GroupID);
  s[1] = QString::number(accept.ContactUserID);
  s[2] = QString::number(accept.ContactAccountID);
  s[3] = QString::number(accept.UserIDRoot);
  s[4] = QString::number(accept.AccountID);
  return s;
}

bool AcceptGroupMemberRequest(core::TServerObject& server, const TGroupMemberAccept& accept) {
  const core::RequestResult result = core::SendLogged(
      server, QStringLiteral("social.notifications"),
      QString::fromLatin1(kGroupAcceptMemberCommand), GroupMemberAcceptSlots(accept));
  // The result is tested first, since a failed request has no reply to read slot 0 from.
  return result && result->Text(0) == u"OK";
}

}  // namespace zr::social::relations
