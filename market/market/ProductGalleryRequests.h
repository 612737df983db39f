// The product preview's picture gallery: its request by block and its
// reader.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kGalleryCommand = "ACCOUNT_PROD_GALLERY_LIST";
// The block that asks for a new gallery (and its block count).
inline constexpr int kNewGallery = -1;
inline constexpr int kIconsPerBlock = 8;

struct TGalleryAsk {
  qint64 ProdID = 0;
  qint64 PubID = 0;
  qint64 ProfileImageID = 0;
  qint64 ProdAccountID = 0;
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  int Block = kNewGallery;
};
// 22 slots.
QStringList GallerySlots(const TGalleryAsk& ask);

// One icon of a block.
struct TGalleryIcon {
  qint64 NEng = 0;
  qint64 ImageID = 0;
  QString Description, LoadReferenceDescription, DateTime;
  int ImageType = 0;
  qint64 ItemID = 0;
  qint64 GroupID = 0;
  // Only for a picture of a group.
  QString GroupName;
  qint64 GroupRootUserID = 0, GroupProfileImageID = 0, GroupProfileImageIDAccount = 0;
  QString GroupAccountHolderName, GroupDateTime;
  qint64 UserIDRoot = 0, ProfileImageID = 0, ProfileImageIDAccount = 0;
  QString AccountHolderName;
  int Visibility = 0;
  qint64 ItemAccountID = 0;
  qint64 AlbumID = 0;
  QString UsersIDs;
  qint64 ItemPubID = 0;  // the previewed publication
};

struct TGalleryBlock {
  std::optional<int> Blocks;  // only when a new gallery was asked
  std::vector<TGalleryIcon> Icons;
};
// An icon whose column does not read keeps what was read before it. None
// when no reply came.
std::optional<TGalleryBlock> ReadGallery(const core::RequestResult& result, const TGalleryAsk& ask);

// A failure is logged (the command and why) and returned.
core::RequestResult RequestGallery(core::TServerObject& server, const TGalleryAsk& ask);

}  // namespace zr::market
