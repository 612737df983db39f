// Core's relations entries answered by the relations windows; entries whose
// window lives elsewhere go on to the next implementation.
#pragma once

#include <memory>

#include "core/neighbours/IRelationsWindows.h"
#include "social/page/neighbours/PageWindows.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/relations/windows/AccountUsersRelations.h"

namespace zr::social::relations {

class TAccountPhotoGallerie;
class TAccountPhotos;
class TZRMessengerFriendRequest;
class TZRSubscriptions;
class TZRUsersSelect;
class TNewSocialGroup;
class TZRGroupMembers;
class TAccountPhotosGroupImages;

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
  bool RelationsCreated() const { return bool(relations_); }
  TZRMessengerFriendRequest& FriendRequest();
  TZRSubscriptions& Subscriptions();
  TZRUsersSelect& UsersSelect();
  TNewSocialGroup& GroupEditor();
  TZRGroupMembers& GroupMembers();
  TAccountPhotosGroupImages& AlbumImages();
  bool AlbumImagesCreated() const { return bool(albumImages_); }

  // TNewSocialGroup.LoadGroupInfos, with the kind box preset for a new group.
  bool LoadGroupInfos(qint64 GroupID);
  bool NewGroup(int GroupType, bool TypeEnabled);
  // TZRGroupMembers.LoadGroupMembers and its callers' filter preset.
  bool LoadGroupMembers(qint64 GroupID);
  void PresetGroupMemberFilters(const page::TGroupMemberFilters& Filters);
  // TAccountPhotosGroupImages.LoadGroupPhotos.
  void LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 AlbumID);
  TAccountPhotos& AccountPhotos();
  TAccountPhotoGallerie& Gallery();

 private:
  std::shared_ptr<core::neighbours::IRelationsWindows> next_;
  TRelationsOpeners openers_;
  std::unique_ptr<TAccountUsersRelations> relations_;
  std::unique_ptr<TZRMessengerFriendRequest> friendRequest_;
  std::unique_ptr<TZRSubscriptions> subscriptions_;
  std::unique_ptr<TZRUsersSelect> usersSelect_;
  std::unique_ptr<TNewSocialGroup> groupEditor_;
  std::unique_ptr<TZRGroupMembers> groupMembers_;
  std::unique_ptr<TAccountPhotosGroupImages> albumImages_;
  std::unique_ptr<TAccountPhotos> accountPhotos_;
  std::unique_ptr<TAccountPhotoGallerie> gallery_;
};

// The album images window as the social page closes it on a page opening;
// never made for that.
std::shared_ptr<page::IPageWindow> AlbumImagesPageWindow(
    std::shared_ptr<TRelationsWindows> windows);

// The social page's relations entries that these windows answer; the
// others go on to `next`.
class TRelationsPageServices final : public page::IRelationsServices {
 public:
  TRelationsPageServices(std::shared_ptr<page::IRelationsServices> next,
                         std::shared_ptr<TRelationsWindows> windows);

  bool LoadGroupInfos(qint64 GroupID) override;
  bool NewGroup(int GroupType, bool TypeEnabled) override;
  void AddConnectionAlert(const core::TZRUserHeader& header, bool UserStatus, int AlertType,
                          const QPixmap& StatusImage) override;
  bool LoadGroupMembers(qint64 GroupID) override;
  void PresetGroupMemberFilters(const page::TGroupMemberFilters& Filters) override;
  void LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 GroupID) override;
  int LoadRequest(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight, qint64 AccountIDRight,
                  const QString& RequestText, bool Direct) override;
  bool SelectZRUsersNonCommon(qint64 UserID1, qint64 UserID2, QStringList& UsersIDs,
                              int RelationType) override;
  QString GetRecordedAudio() override;
  std::optional<QString> UpdateOnlineMessage(const QString& CurrentMessage) override;
  QWidget* SearchPanel() override;
  void SetSearchText(const QString& text) override;
  void Search() override;
  void ClosePreview() override;
  QScrollArea* SearchPreviewBox() override;

 private:
  std::shared_ptr<page::IRelationsServices> next_;
  std::shared_ptr<TRelationsWindows> windows_;
};

}  // namespace zr::social::relations
