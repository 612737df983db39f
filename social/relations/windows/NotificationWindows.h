// The notification family's windows at start-up: the notification centre and
// the floating icon replace their stand-ins, and the relations entries for
// the icon and the connection alerts reach them.
#pragma once

#include <functional>
#include <memory>

#include "core/neighbours/IRelationsWindows.h"
#include "core/records/ReferenceLists.h"
#include "core/startup/StartupWindows.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/notifications/windows/ZRNotifications.h"

class QPixmap;

namespace zr::social::relations {

class TZRIcon;
class TZRNotifications;
class TZRUserConnectionAlert;

// `page` holds what the centre reads of the social page and asks of it.
void RegisterNotificationWindows(core::startup::StartupWindows& windows,
                                 TNotificationsContext page = {});

// The relations entries the icon and the alerts answer; every other entry
// goes to `next` (the relations windows or their stand-in).
class TNotificationRelations final : public core::neighbours::IRelationsWindows {
 public:
  TNotificationRelations(std::shared_ptr<core::neighbours::IRelationsWindows> next,
                         std::function<TZRIcon*()> icon);
  ~TNotificationRelations() override;

  void OpenOffScreen() override;
  void ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) override;
  void AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) override;
  bool LoadAccountRelationsPage(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
                                qint64 UserProfileImageID) override;
  bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                   const QString& UsersListDirect) override;

  // The social page's and the chats' toasts.
  void AddConnectionAlert(const core::TZRUserHeader& ZRUserHeader, bool UserStatus, int AlertType,
                          const QPixmap* StatusImage = nullptr) override;
  // Made on first use.
  TZRUserConnectionAlert& ConnectionAlert();

 private:
  std::shared_ptr<core::neighbours::IRelationsWindows> next_;
  std::function<TZRIcon*()> icon_;
  std::unique_ptr<TZRUserConnectionAlert> alert_;
};

// The social page's and the market's entry to the centre the start-up made.
std::shared_ptr<page::INotificationCentre> NotificationCentreEntry(
    std::function<TZRNotifications*()> centre);

}  // namespace zr::social::relations
