/*
 * Turns a click on a tag item into one member-list request, made with the account and root user of
 * the session's current identity.
 */
#include "core/services/TagItems.h"

#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"

namespace zr::core::services {

bool ItemOpenUsersListClick(const QString& TagString) {
  const auto& relations = neighbours::Neighbours().Relations;
  if (TagString.isEmpty() || !relations) return false;
  const TSessionIdentity identity = Login().Identity.Get();
  return relations->LoadMembers(identity.AccountID, identity.UserIDRoot, 0, TagString);
}

}  // namespace zr::core::services
