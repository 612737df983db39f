// The invitation rows' own request: the acceptance of a group membership
// request. Relation requests are accepted and cancelled as the relations
// window does it.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kGroupAcceptMemberCommand = "ACCOUNT_GROUP_ACCEPT_MEMBER";

struct TGroupMemberAccept {
  qint64 GroupID = 0;
  // The applicant first, then the administrator (the platform's order for
  // this row; the members window sends the administrator first).
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  qint64 UserIDRoot = 0;
  qint64 AccountID = 0;
};

QStringList GroupMemberAcceptSlots(const TGroupMemberAccept& accept);
// Done when slot 0 is "OK"; failures are logged and read as not done.
bool AcceptGroupMemberRequest(core::TServerObject& server, const TGroupMemberAccept& accept);

}  // namespace zr::social::relations
