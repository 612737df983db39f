// The values of one activity of a feed, as the feed reply fills them and the
// filling completes them; the controls that show them live with the row.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zr::social::feed {

// Holds one feed activity as plain values without methods, so code that fills or reads it works on
// the fields directly and no rule between fields is enforced here. Numbers start at 0 and texts
// start empty, so a field nobody filled looks the same as one filled with 0 or an empty text. The
// members are value types, so changing a copy leaves the original as it was.
struct TActivityRecord {
  int Index = 0;
  // Placement set by a creator that shows the item outside the feed panel.
  QPoint PositionInitial{};
  int MarginLeftInitial = 0;
  int MarginRightInitial = 0;
  int MarginTopInitial = 0;
  int MarginBottomInitial = 0;
  bool ForTerminalComments = false;
  bool NotForSocialActivity = false;

  qint64 NEng = 0;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 AccountProfileImageID = 0;
  QString ActivityText;
  // The comment requests send the ReferenceID in slot 3 whenever the item does not have exactly
  // one picture.
  qint64 ReferenceID = 0;
  qint64 GroupID = 0;
  bool SingleDisplay = false;
  bool Builded = false;
  qint64 UserIDRight = 0;
  qint32 UserGenderRight = 0;
  qint64 UserProfileImageIDRight = 0;
  qint64 UserProfileImageIDRightAccount = 0;
  QString AccountHolderNameRight;
  qint64 UserIDLeft = 0;
  qint32 UserGenderLeft = 0;
  qint64 UserProfileImageIDLeft = 0;
  qint64 UserProfileImageIDLeftAccount = 0;
  QString AccountHolderNameLeft;
  bool AssignedDIV = false;
  qint32 NBComments = 0;
  qint32 TotalComments = 0;
  qint32 NBCommentsNew = 0;
  qint32 Stop = 0;
  qint32 Start = 0;
  qint32 NBReloadTrySocial = 0;
  qint32 NBReloadTryComments = 0;
  // The comment requests test this for exactly 1: counts of 0 and 2 both address the activity,
  // while 1 addresses the picture.
  qint32 NBImages = 0;
  qint32 NBProds = 0;
  qint32 DisplayIndex = 0;

  QString ItemText;
  QString ItemText1;
  QString ItemText2;
  qint32 ActivityType = 0;
  qint32 ActivityTypeSub = 0;
  // With one picture, type 3 makes the comment requests send ItemProdID and ItemProdPubID.
  qint32 ImageType = 0;
  qint32 ImageTypeActivity = 0;
  qint64 ItemAccountID = 0;
  qint64 ItemID2 = 0;
  qint64 AlbumID = 0;
  qint64 ItemUserID = 0;
  qint64 ItemProdID = 0;
  qint64 ItemProdPubID = 0;
  qint32 Shared = 0;
  // Unsigned 16 bits: a negative number assigned here wraps, -1 becoming 65535.
  quint16 Visibility = 0;
  qint64 SponsorID = 0;
  qint32 SponsorHidden = 0;
  double SponsorAmount = 0;
  QString SponsorCurrency;
  qint64 FocusCommentID = 0;
  qint64 FocusCommentIDRetrieved = 0;
  QString GroupName;
  qint64 UserIDActivity = 0;
  qint64 UserIDPage = 0;
  quint16 GroupVisibility = 0;
  quint16 IsGroupMember = 0;
  qint32 PageSubscribed = 0;
  qint32 PhotoSuggestionAccepted = 0;
  qint32 T4Width = 0;
  qint32 T4Height = 0;
  qint64 ImageID = 0;
  qint64 ImageID1 = 0;
  qint64 ImageID2 = 0;
  qint64 ImageID3 = 0;
  qint64 ImageID4 = 0;
  QString ImagesIDs;
  qint64 ProdID = 0;
  qint64 ProdID1 = 0;
  qint64 ProdID2 = 0;
  qint64 ProdID3 = 0;
  qint64 ProdID4 = 0;
  QString ProdsIDs;
  QString UsersIDs;
  QStringList UsersIDsList;
  qint64 UsersIDs0 = 0;
  qint64 CommentImageID = 0;
  qint64 CommentImageNEng = 0;
  QString TagsUsersIds;
  QString DateTime;
  bool ShowCommentsOnly = false;
  bool DisplayImage = false;
  // The one default here that is not zero, false or empty; code that leaves it untouched gets
  // true.
  bool ShowComments = true;
  QString GroupActionReference;
  QString ItemWebLink;
  QString ItemWebLinkImage;
  QString ItemWebLinkTitle;
  QString ItemUssdLink;
  QString ProductOrderImages;
  QString ProdDesignation;
  double ProdCost = 0;
  QString ProdCurrency;
  qint32 MediaDevice = 0;
  qint32 MediaType = 0;
  qint64 MediaTypeID = 0;
};

}  // namespace zr::social::feed
