// The rows of the centre's four list replies, read by named columns
// (identifiers 64-bit). A value that is no number ends the display.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "social/relations/notifications/NotificationReplies.h"

namespace zr::social::relations {

// A notification, a sale or a chat: the fields a notification row keeps.
struct TNotificationFields {
  qint64 NEng = 0;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 ItemID = 0;
  int AlertType = 0;
  int Location = 0;
  int NBItemsCount = 0;
  int NBUsersCount = 0;
  qint64 ProdID = 0;
  qint64 ProdPubID = 0;
  QString ImagesIDs;
  // The item's picture, chosen by the display from ImagesIDs.
  qint64 ImageID = 0;
  int ImageType = 0;
  QString UsersIDs;
  QString DateTime;  // as the platform sent it
  QString Comment;
  int Alerted = 0;
  qint64 ItemAccountID = 0;
  qint64 ActivityID = 0;
  qint64 AlbumID = 0;
  QString GroupActionReference;
  qint64 ItemUserID = 0;
  int NBImages = 0;
  QString ProdsIDs;
  qint64 IDDateTime = 0;
  qint64 GroupID = 0;
  int Relevance = 0;
  qint64 CommentID = 0;
  QString ItemUsersIDs;
  int AlertPreview = 0;
  int MediaDevice = 0;
  int MediaType = 0;
  qint64 MediaTypeID = 0;
  qint64 ActorAccountID = 0;
  qint64 ActorUserID = 0;
  // Sales and chats.
  qint64 UserAccountID = 0;
  QString UserLogin;
  QString UserAccountName;
  QString ProdName;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  // The texts a sale or a chat shows.
  QString Quantity;
  QString TotalCost;
  QString MarketDay;
  QString Subject;
  QString Posts;
  QString NoPhotoSelector;
  // The not-seen mark of the reply ("0").
  bool NotSeen = false;
};

// One invitation of the pending-invitations reply.
struct TInvitationFields {
  qint64 NEng = 0;
  qint64 ContactID = 0;
  qint64 ContactUserID = 0;
  qint64 ContactAccountID = 0;
  QString ContactInfos;
  int ContactDirection = 0;
  qint64 UserProfileImageID = 0;
  qint64 AccountProfileImageID = 0;
  QString ContactLogin;
  QString DateTime;  // as the platform sent it
  bool NotSeen = false;
  int ContactType = 0;
  qint64 GroupID = 0;  // membership requests only
};

std::optional<TNotificationFields> ReadNotificationRow(const TListReply& list, int row);
std::optional<TNotificationFields> ReadSaleRow(const TListReply& list, int row);
std::optional<TNotificationFields> ReadChatRow(const TListReply& list, int row);
std::optional<TInvitationFields> ReadInvitationRow(const TListReply& list, int row);

}  // namespace zr::social::relations
