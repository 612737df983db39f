// The side panels' tiles as records: what each panel reads of its stored
// columns, what a tile's picture asks and what its click opens, and the
// remains and total texts of a panel.
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "core/records/ReferenceLists.h"
#include "social/page/neighbours/FeedServices.h"

namespace zr::social::page::panels {

// The stored column lists of one panel: entry k holds reply column k.
using TStoredColumns = std::span<const QStringList>;

enum class TTilePanel { Relations, Subscriptions, Subscribers, Products, Photos, Videos };

inline constexpr int kTilesPerPanel = 8;
inline constexpr int kGroupMembersShownFree = 9;
inline constexpr int kAccountItem = 1;
inline constexpr int kUserItem = 2;
inline constexpr int kProductItem = 3;

// What a tile click opens.
enum TTileObject : int { kOpenNothing = 0, kOpenPage = 1, kOpenViewer = 2, kOpenMarket = 3 };

struct TTilePicture {
  qint64 ItemID = 0;
  int ItemType = 0;  // 1 account, 2 user, 3 product
  qint64 ImageID = 0;
  int Placeholder = -1;
  friend bool operator==(const TTilePicture&, const TTilePicture&) = default;
};

struct TPhotoTile {
  int ObjectType = kOpenNothing;
  int MediaType = 0;  // 0 picture, 1 video
  QString Caption;
  qint64 ContactID = 0, ContactUserID = 0;
  int RequestAccepted = 0;
  qint64 AccountID = 0;
  qint64 UserProfileImageID = 0, AccountProfileImageID = 0;
  qint64 ImageID = 0, AlbumID = 0, GroupID = 0, ProdID = 0;
  QString AccountName, ProdName;
  QString MediaFileName;  // videos
  core::TZRUserHeader ZRUserHeader;
  TTilePicture Picture;  // ItemType 0: no picture to ask
};

// The remains text ("List" or "+n"), the total text and how many tiles show.
struct TPanelCounts {
  int Tiles = 0;
  QString Remains;
  QString Total;
  friend bool operator==(const TPanelCounts&, const TPanelCounts&) = default;
};
TPanelCounts PanelCounts(TTilePanel panel, int count, int total);

// The tiles of a panel, at most `tiles` of them. A line that does not read
// keeps its tile as far as it got (relations, products) or ends the list
// (the others).
std::vector<TPhotoTile> ReadPanelTiles(TTilePanel panel, TStoredColumns fields, int tiles);

// The address of a video's file on the image host.
QString VideoFileAddress(qint64 AccountID, qint64 ImageID);

// The publication viewer's opening of a picture tile.
TViewerOpening ViewerOpeningOf(const TPhotoTile& tile);
// The market search of a product tile.
QString MarketSearchOf(const TPhotoTile& tile);

}  // namespace zr::social::page::panels
