// What the client core opens of the relations, photos and notification windows.
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/records/ReferenceLists.h"

class QObject;
class QPixmap;

namespace zr::core::neighbours {

// The presence-alert window (TZRUserConnectionAlert), opened off screen.
class IPresenceAlertWindow {
 public:
  virtual ~IPresenceAlertWindow() = default;
  virtual void OpenOffScreen() = 0;
  // A relation's presence or message toast (TZRUserConnectionAlert.AddConnectionAlert).
  virtual void AddConnectionAlert(const TZRUserHeader& /*ZRUserHeader*/, bool /*UserStatus*/,
                                  int /*AlertType*/, const QPixmap* /*StatusImage*/ = nullptr) {}
};

class IRelationsWindows : public IPresenceAlertWindow {
 public:
  // TZRIcon.ApplyZRWindowStates: the minimise buttons pass their window, false.
  virtual void ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) = 0;
  // TAccountPhotos.LoadForm.
  virtual void AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) = 0;
  // TAccountUsersRelations.LoadAccountRelationsPage.
  virtual bool LoadAccountRelationsPage(qint64 AccountID, qint64 UserID,
                                        qint64 AccountProfileImageID,
                                        qint64 UserProfileImageID) = 0;
  // TZRSubscriptions.LoadMembers: a non-empty UsersListDirect lists exactly
  // those users.
  virtual bool LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                           const QString& UsersListDirect) = 0;
};

}  // namespace zr::core::neighbours
