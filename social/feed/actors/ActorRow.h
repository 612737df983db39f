// One listed person read from an actors page, and what the row shows of a
// sponsor's amount.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "social/feed/actors/ActorsRequests.h"

namespace zr::social::actors {

inline constexpr int kNoItemPicture = 4;

struct TActorRow {
  qint64 UserID = 0;
  QString AccountHolderName;
  qint64 ProfileImageID = 0;
  qint64 ProfileImageIDAccount = 0;
  qint64 UserAccountID = 0;
  QString DateTime;
  qint64 NEng = 0;
  int ItemImageType = kNoItemPicture;
  qint64 ItemImageID = 0;
  qint64 ItemImageOwner = 0;  // account, user or product by ItemImageType
  int UserGender = 0;
  int MessengerOnline = 0;
  QString MessengerOnlineText;
  int MessengerOnlineStatus = 0;
  QStringList UsersIDsTagged;
  qint64 CommentImageID = 0;  // 0: no comment picture
  qint64 CommentImageAlbumID = 0;
  qint64 CommentImageGroupID = 0;
  // Sponsors only.
  QString SponsoredAmount;
  QString SponsoredCurrency;
  bool AmountHidden = false;
  qint64 ItemAccountID = 0;
  // The action line: the online text, the sponsor's comment or the comment
  // with its emotion markers.
  QString ActionText;
};

// None when a numeric entry does not read: the display stops there and
// keeps the rows built so far.
std::optional<TActorRow> ReadActorRow(const TActorsPage& page, int row, unsigned actorsType);

// A hidden amount is for the item's owner and the sponsor only.
bool SponsorAmountShown(const TActorRow& row, qint64 viewerAccountID);
// "2500 XAF".
QString SponsorAmountText(const TActorRow& row);
// The sponsoring total is offered to the item's owner only.
bool SponsorTotalOffered(const TActorRow& row, qint64 viewerAccountID);

}  // namespace zr::social::actors
