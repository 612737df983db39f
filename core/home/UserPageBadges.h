// What the notification centre reaches of the session menu: its three count
// badges and the social notification's action.
#pragma once

#include <QString>

namespace zr::core::home {

enum class TBadge { Recharges, PaidBills, Sales };

class IUserPageBadges {
 public:
  virtual ~IUserPageBadges() = default;
  // Shown when the count is neither empty nor "0", hidden otherwise.
  virtual void SetBadgeCount(TBadge badge, const QString& count) = 0;
  virtual void ActionSocial() = 0;
};

}  // namespace zr::core::home
