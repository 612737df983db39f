// The member list entry and the tag items' click.
#include "core/services/MembersList.h"

#include "core/login/Login.h"

namespace zr::core::services {
namespace {

// Holds one shared member list object and forwards clicks on tag items to it. The holder is a
// function-local static that stays empty until SetMembersList fills it; until then a click returns
// false.
std::shared_ptr<IMembersList>& listSlot() {
  static std::shared_ptr<IMembersList> list;
  return list;
}

}  // namespace

std::shared_ptr<IMembersList> MembersList() {
  return listSlot();
}

void SetMembersList(std::shared_ptr<IMembersList> list) {
  listSlot() = std::move(list);
}

bool ItemOpenUsersListClick(const QString& TagString) {
  // This copy keeps the object alive during the call even if the holder is given another list
  // meanwhile.
  const auto list = MembersList();
  if (TagString.isEmpty() || !list) return false;
  const TSessionIdentity identity = Login().Identity.Get();
  return list->LoadMembers(identity.AccountID, identity.UserIDRoot, 0, TagString);
}

}  // namespace zr::core::services
