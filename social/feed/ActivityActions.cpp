// The clicks' arguments as the item's kinds of pictures decide them.
#include "social/feed/ActivityActions.h"

namespace zr::social::feed {
namespace {

// Turns one activity record into the arguments of the window or request that a click on it needs.
// The item functions copy from the record and, as needed, decide which id stands for the item by
// its ImageType, and whether it is a single picture (NBImages equal to 1) or an activity named by
// ReferenceID. The comment functions work from ids passed in or build on FanToggleRecord. No state
// is kept between calls, so their order is free.
constexpr int kAccountPicture = 1;
constexpr int kUserPicture = 2;
constexpr int kProductPicture = 3;
constexpr int kActivity = 4;
// The item type a comment's fan request carries.
constexpr int kCommentFan = 6;

// Picks by index without a check, so picture must already lie in 0 to 4; ViewerAsk refuses other
// values before it calls this.
qint64 PictureID(const TActivityRecord& r, int picture) {
  const qint64 ids[] = {r.ImageID, r.ImageID1, r.ImageID2, r.ImageID3, r.ImageID4};
  return ids[picture];
}

qint64 ProductID(const TActivityRecord& r, int picture) {
  const qint64 ids[] = {r.ProdID, r.ProdID1, r.ProdID2, r.ProdID3, r.ProdID4};
  return ids[picture];
}

// The item a single picture belongs to by its kind; none for another kind.
std::optional<qint64> PictureOwner(const TActivityRecord& r) {
  switch (r.ImageType) {
    case kAccountPicture:
      return r.ItemAccountID;
    case kUserPicture:
      return r.ItemUserID;
    case kProductPicture:
      return r.ItemProdID;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TViewerAsk> ViewerAsk(const TActivityRecord& r, int picture) {
  if (picture < 0 || picture > 4) return std::nullopt;
  TViewerAsk ask;
  ask.IconsImagesLoadReference = r.GroupActionReference;
  ask.GroupID = r.GroupID;
  ask.AlbumID = r.AlbumID;
  ask.ItemAccountID = r.ItemAccountID;
  ask.ItemType = r.ImageType;
  ask.ImageID = PictureID(r, picture);
  switch (r.ImageType) {
    case kAccountPicture:
    case kUserPicture:
      // PictureOwner has a value for both kinds of this case, so it can be dereferenced unchecked.
      ask.ItemID = *PictureOwner(r);
      ask.ItemPubID = r.AlbumID;
      return ask;
    case kProductPicture:
      ask.ItemPubID = r.ItemProdPubID;
      // With NBProds set, each picture has its own product: picture 2 takes ImageID2 and ProdID2.
      // With 0 they share ItemProdID, and PubProdsLoadReference stays empty.
      if (r.NBProds != 0) {
        ask.ItemID = ProductID(r, picture);
        ask.PubProdsLoadReference = r.ProdsIDs;
      } else {
        ask.ItemID = r.ItemProdID;
      }
      return ask;
    default:
      return std::nullopt;
  }
}

TActorsAsk ActorsAsk(const TActivityRecord& r, TActorsType type) {
  TActorsAsk ask;
  ask.ProdPubID = r.ItemProdPubID;
  ask.ProdID = r.ItemProdID;
  // GroupID carries the activity's reference for kind 4 and the album for other kinds.
  ask.GroupID = r.ImageTypeActivity == kActivity ? r.ReferenceID : r.AlbumID;
  ask.ImageID = r.ImageID;
  ask.ItemType = r.ImageTypeActivity;
  ask.ActorsType = type;
  return ask;
}

std::optional<TShareAsk> ShareAsk(const TActivityRecord& r) {
  TShareAsk ask;
  ask.GroupID = r.AlbumID;
  ask.ImageID = r.ImageID;
  ask.ItemType = r.ImageType;
  ask.ProdPubID = r.ItemProdPubID;
  // Anything but exactly one picture, 0 included, is shared as the activity itself, so an unknown
  // ImageType matters only for a single picture.
  if (r.NBImages != 1) {
    ask.ShareType = 2;
    ask.ItemID = r.ReferenceID;
    return ask;
  }
  const std::optional<qint64> owner = PictureOwner(r);
  if (!owner) return std::nullopt;
  ask.ShareType = 1;
  ask.ItemID = *owner;
  return ask;
}

std::optional<TSponsorAsk> SponsorAsk(const TActivityRecord& r) {
  TSponsorAsk ask;
  ask.Visibility = r.Visibility;
  ask.ProdPubID = r.ItemProdPubID;
  ask.GroupID = r.GroupID;
  ask.AlbumID = r.AlbumID;
  ask.ItemAccountID = r.ItemAccountID;
  // ImageID stays 0 in this branch, since the activity as a whole is named, not one of its
  // pictures.
  if (r.NBImages != 1) {
    ask.ItemType = kActivity;
    ask.ItemID = r.ReferenceID;
    return ask;
  }
  const std::optional<qint64> owner = PictureOwner(r);
  if (!owner) return std::nullopt;
  ask.ItemType = r.ImageType;
  ask.ImageID = r.ImageID;
  ask.ItemID = *owner;
  return ask;
}

// Starts from the passed record, so fields not assigned here keep their values. The first
// assignments are defaults which the NBImages test below partly replaces, so it must come after
// them.
core::TSocialRecords FanToggleRecord(const TActivityRecord& r, core::TSocialRecords records,
                                     const TFanUser& user, qint64 CommentID) {
  records.SocialAction = 1;
  records.ImageType = r.ImageType;
  records.ID = r.DisplayIndex;
  records.RefLoaded = false;
  records.ItemID = 0;
  records.ItemProdPubID = r.AlbumID;
  records.UserID = user.UserID;
  records.UserLogin = user.UserLogin;
  records.UserAccountID = user.AccountID;
  records.UserAccount = user.AccountName;
  records.ItemAccountID = r.ItemAccountID;
  records.AlertID = 1211;
  records.ActivityID = r.ReferenceID;
  records.GroupID = r.GroupID;
  records.NBImages = r.NBImages;
  records.CommentID = CommentID;
  records.Visibility = r.Visibility;
  if (r.NBImages == 1) {
    records.ItemImageID = records.ZRImageID = r.ImageID;
    records.ActivityID = 0;
    if (r.ImageType == kProductPicture) {
      records.ProdImageSpecific = true;
      records.ItemID = r.ItemProdID;
      records.ItemProdPubID = r.ItemProdPubID;
    }
  } else {
    records.ImageType = kActivity;
    records.ItemImageID = records.ZRImageID = 0;
    // Takes the activity's reference in place of the album set above.
    records.ItemProdPubID = r.ReferenceID;
  }
  return records;
}

core::TSocialRecords CommentFanRecord(const TActivityRecord& r, core::TSocialRecords records,
                                      const TFanUser& user, qint64 CommentID, int DisplayIndex) {
  records = FanToggleRecord(r, std::move(records), user, CommentID);
  // These two must follow FanToggleRecord, which sets ID to the item's DisplayIndex and ImageType
  // to the picture's kind or 4.
  records.ID = DisplayIndex;
  records.ImageType = kCommentFan;
  return records;
}

TActorsAsk CommentActorsAsk(qint64 CommentID, TActorsType type) {
  TActorsAsk ask;
  ask.ItemType = -1;
  ask.CommentID = CommentID;
  ask.ProdImageSpecific = true;
  ask.ActorsType = type;
  return ask;
}

TViewerAsk CommentPictureAsk(qint64 UserAccountID, qint64 ActivitiesAlbumID, qint64 CommentImageID,
                             qint64 GroupID) {
  TViewerAsk ask;
  ask.ItemType = 1;
  // The author's account is both the item and its owner, and one album likewise fills both album
  // fields.
  ask.ItemID = ask.ItemAccountID = UserAccountID;
  ask.ItemPubID = ask.AlbumID = ActivitiesAlbumID;
  ask.ImageID = CommentImageID;
  ask.GroupID = GroupID;
  return ask;
}

core::TSocialRecords CountersReloadRecord(core::TSocialRecords records) {
  records.SocialAction = 0;
  records.SocialType = 5;
  records.AlertID = 1111;
  return records;
}

}  // namespace zr::social::feed
