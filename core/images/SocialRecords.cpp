// The session's identity fills the owner fields of a new record.
#include "core/images/SocialRecords.h"

#include "core/login/Login.h"

namespace zr::core {

TSocialRecords::TSocialRecords(const TLogin& session) {
  const TSessionIdentity identity = session.Identity.Get();
  UserID = identity.UserID;
  UserAccount = identity.AccountName;
  UserAccountID = identity.AccountID;
}

TSocialRecords::TSocialRecords() : TSocialRecords(Login()) {}

}  // namespace zr::core
