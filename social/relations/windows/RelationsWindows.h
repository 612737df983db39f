// Core's relations entries answered by the relations windows; entries whose
// window lives elsewhere go on to the next implementation.
#pragma once

#include <memory>

#include "core/neighbours/RelationsWindows.h"
#include "social/relations/windows/AccountUsersRelations.h"

namespace zr::social::relations {

class TRelationsWindows final : public core::neighbours::IRelationsWindows {
 public:
  explicit TRelationsWindows(std::shared_ptr<core::neighbours::IRelationsWindows> next,
                             TRelationsOpeners openers = {});
  ~TRelationsWindows() override;

  void OpenOffScreen() override;
  void ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) override;
  void AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) override;
  bool LoadAccountRelationsPage(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                qint64 UserProfileImageID) override;
  bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                   const QString& UsersListDirect) override;

  // Made on first use and kept, as the social page borrows its search.
  TAccountUsersRelations& Relations();

 private:
  std::shared_ptr<core::neighbours::IRelationsWindows> next_;
  TRelationsOpeners openers_;
  std::unique_ptr<TAccountUsersRelations> relations_;
};

}  // namespace zr::social::relations
