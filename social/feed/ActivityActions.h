// What an item's clicks ask of other windows, decided from its record: the
// viewer's picture, the actors list, the share and the sponsoring, and the
// fan toggle's counters record.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/images/SocialRecords.h"
#include "social/feed/ActivityRecord.h"

namespace zr::social::feed {

// TZRComments.CommentZRProduct's arguments.
struct TViewerAsk {
  QString IconsImagesLoadReference;
  qint64 FocusCommentID = 0;
  qint64 GroupID = 0;
  qint64 AlbumID = 0;
  qint64 ItemAccountID = 0;
  int ItemType = 0;
  qint64 ImageID = 0;
  qint64 ItemID = 0;
  qint64 ItemPubID = 0;
  QString PubProdsLoadReference;
};

// Picture 0 is the big one (ImageClick), 1 to 4 the small ones and the
// remainder; none for an item whose pictures are no account, user or product.
std::optional<TViewerAsk> ViewerAsk(const TActivityRecord& r, int picture);

enum class TActorsType { Fans = 1, Sharers = 2, Sponsors = 3, Commenters = 4 };

// TSocialActors.SocialActorsList's arguments.
struct TActorsAsk {
  qint64 ProdPubID = 0;
  qint64 ProdID = 0;
  qint64 GroupID = 0;
  qint64 CommentID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
  bool ProdImageSpecific = true;
  QString SearchActor;
  TActorsType ActorsType = TActorsType::Fans;
};

TActorsAsk ActorsAsk(const TActivityRecord& r, TActorsType type);

// TSocialShare.ShareLink's arguments.
struct TShareAsk {
  int ShareType = 0;
  qint64 ItemID = 0;
  qint64 GroupID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
  qint64 ProdPubID = 0;
};

// None for a single picture that is no account, user or product picture.
std::optional<TShareAsk> ShareAsk(const TActivityRecord& r);

// TSocialSponsor.SponsorLink's arguments.
struct TSponsorAsk {
  int ItemType = 0;
  quint16 Visibility = 0;
  qint64 ProdPubID = 0;
  qint64 GroupID = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;
  qint64 ItemID = 0;
  qint64 ItemAccountID = 0;
};

std::optional<TSponsorAsk> SponsorAsk(const TActivityRecord& r);

// The sponsoring's outcome the next comment carries.
struct TSponsorResult {
  qint64 SponsorID = 0;
  qint64 SponsorHidden = 0;
  QString CommentText;
  double SponsorAmount = 0;
  QString SponsorCurrency;
};

// The signed-in user a fan toggle names.
struct TFanUser {
  qint64 UserID = 0;
  QString UserLogin;
  qint64 AccountID = 0;
  QString AccountName;
};

// The item's counters record turned into a fan request (reported as 1211).
core::TSocialRecords FanToggleRecord(const TActivityRecord& r, core::TSocialRecords records,
                                     const TFanUser& user, qint64 CommentID);

// A comment's counters record turned into its fan request (reported as 1211
// with the block's index).
core::TSocialRecords CommentFanRecord(const TActivityRecord& r, core::TSocialRecords records,
                                      const TFanUser& user, qint64 CommentID, int DisplayIndex);

// The fans (TActorsType::Fans) or repliers (Commenters) of one comment.
TActorsAsk CommentActorsAsk(qint64 CommentID, TActorsType type);

// A comment's attached picture, held in its author's album.
TViewerAsk CommentPictureAsk(qint64 UserAccountID, qint64 ActivitiesAlbumID, qint64 CommentImageID,
                             qint64 GroupID);

// The item's counters record asked again (reported as 1111).
core::TSocialRecords CountersReloadRecord(core::TSocialRecords records);

}  // namespace zr::social::feed
