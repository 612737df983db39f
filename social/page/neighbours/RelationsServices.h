// What the relations, groups, photos and notifications subsystem gives the
// social page beyond the client core's and the applications' window entries.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "core/records/ReferenceLists.h"

class QPixmap;
class QScrollArea;
class QWidget;

namespace zr::social::page {

// The group members window's filters, as its two pop-ups index them.
struct TGroupMemberFilters {
  int MemberStatus = 0;  // 0 all, 1 pending, 2 confirmed
  int MemberType = 0;    // 0 all, 1 member, 2 board, 3 administrator
  QString Search;
};

class IRelationsServices {
 public:
  virtual ~IRelationsServices() = default;
  // TNewSocialGroup.LoadGroupInfos: true when the group was saved.
  virtual bool LoadGroupInfos(qint64 GroupID) = 0;
  // The same for a new group with its type box preset (1 a chat group) and
  // enabled or not.
  virtual bool NewGroup(int GroupType, bool TypeEnabled) {
    (void)GroupType;
    (void)TypeEnabled;
    return LoadGroupInfos(0);
  }
  // TZRUserConnectionAlert.AddConnectionAlert: a relation's presence toast.
  virtual void AddConnectionAlert(const core::TZRUserHeader& header, bool UserStatus, int AlertType,
                                  const QPixmap& StatusImage) {
    (void)header;
    (void)UserStatus;
    (void)AlertType;
    (void)StatusImage;
  }
  // TZRGroupMembers.LoadGroupMembers: the window's filters as they stand.
  virtual bool LoadGroupMembers(qint64 GroupID) = 0;
  // Sets the group members window's filters before a LoadGroupMembers.
  virtual void PresetGroupMemberFilters(const TGroupMemberFilters& Filters) = 0;
  // TZRMessengerFriendRequest.LoadRequest: 1 submitted, 0 refused, -1 left.
  virtual int LoadRequest(qint64 NEng, qint64 UserIDLeft, qint64 UserIDRight, qint64 AccountIDRight,
                          const QString& RequestText, bool Direct) = 0;
  // TZRUsersSelect.SelectZRUsersNonCommon.
  virtual bool SelectZRUsersNonCommon(qint64 UserID1, qint64 UserID2, QStringList& UsersIDs,
                                      int RelationType) = 0;
  // TMediaCapture.GetRecordedAudio: the file, empty when nothing was recorded.
  virtual QString GetRecordedAudio() = 0;
  // TZRPhotoDescriptorUpdate.UpdateOnlineMessage: the confirmed new text,
  // nothing when the dialog was left.
  virtual std::optional<QString> UpdateOnlineMessage(const QString& CurrentMessage) {
    (void)CurrentMessage;
    return std::nullopt;
  }
  // The relations window's search panel, borrowed by the page's header
  // search, and its search edit's text (whose own handling searches).
  virtual QWidget* SearchPanel() { return nullptr; }
  virtual void SetSearchText(const QString& text) { (void)text; }
  // Enter in the header search.
  virtual void Search() {}
  // Closes the relations window's preview column when that window exists.
  virtual void ClosePreview() {}
  // The box of that preview column, where a search's publication shows.
  virtual QScrollArea* SearchPreviewBox() { return nullptr; }
  // TAccountPhotosGroupImages.LoadGroupPhotos: an album's pictures.
  virtual void LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 GroupID) {
    (void)AccountID;
    (void)UserID;
    (void)GroupID;
  }
};

// TZRNotifications as the social page uses it.
class INotificationCentre {
 public:
  virtual ~INotificationCentre() = default;
  // Its counter panel, moved into the page's header while the page shows.
  virtual QWidget* PanelNotification() = 0;
  virtual bool CalloutVisible() const = 0;
  // Hides its callout (CalloutRectangleNotifs), as a viewer opening does.
  virtual void HideCallout() = 0;
  // Returns true when it took the key.
  virtual bool FormKeyDown(int Key) = 0;
  virtual void ImageZRFlowClick() = 0;
  // DisplayingAlert := 1 and ActionMoreAlertsRelevance0.
  virtual void MoreCircleAlerts() = 0;
  // SocialCountOldR0: the social alerts shown.
  virtual int SocialCountOldR0() const = 0;
  // Its TimerActivityPreview stopped while the circle list scrolls.
  virtual void StopActivityPreview() = 0;
  // Timer1's four count loads.
  virtual void LoadSocialCounts() = 0;
  virtual void LoadInvitationCounts() = 0;
  virtual void SalesCount() = 0;
  virtual void ChatCount() = 0;
  // The session release: timer off, badges hidden, lists scrolled up.
  virtual void ClearForRelease() = 0;
  // Releases the notification rows and zeroes their counters.
  virtual void ReleaseNotificationRows() = 0;
  // Hides the pending-contact, sales and messenger rows, zeroing counters.
  virtual void HideListRows() = 0;
  // The page closed its activity preview: the centre's preview timer stops
  // and the previewed row (-1 for none) takes its style back.
  virtual void ActivityPreviewClosed(int PreviewedRow) = 0;
};

}  // namespace zr::social::page
