// The registered CRM list.
#include "apps/neighbours/CrmList.h"

namespace zr::apps::neighbours {
namespace {

// Shares one CRM list between callers; setting another replaces it, while pointers already handed
// out keep the old one alive.
std::shared_ptr<ICrmList>& Registered() {
  static std::shared_ptr<ICrmList> list;
  return list;
}

}  // namespace

std::shared_ptr<ICrmList> CrmList() {
  return Registered();
}

void SetCrmList(std::shared_ptr<ICrmList> list) {
  Registered() = std::move(list);
}

}  // namespace zr::apps::neighbours
