// The publication viewer's loads: the publication's details with its product
// columns, one page of the item's gallery, and the viewer's own ads.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"
#include "market/ads/SocialAdsRequests.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed::viewer {

inline constexpr int kDetailSlots = 45;
inline constexpr int kProductColumns = 16;
inline constexpr int kFirstProductSlot = 20;
inline constexpr int kGalleryColumns = 32;
inline constexpr int kIconsPerPage = 11;
// The gallery page that asks for a fresh gallery and its page count.
inline constexpr int kFreshGallery = -1;
inline constexpr int kViewerAdsPlacement = 2;

// Product columns the viewer reads.
enum TProductColumn : int {
  kProdCost = 0,
  kProdIDs = 1,
  kProdNames = 2,
  kProdDescriptions = 3,
  kProdCurrencies = 6,
  kProdImageIDs = 7,
  kProdDescriptionDates = 8,
  kPubProdIDs = 9,
};

struct TDetailsAsk {
  qint64 ItemPubID = 0;
  qint64 ItemID = 0;
  QString PubProdsLoadReference;
};
QStringList PubDetailsSlots(const TDetailsAsk& ask);

struct TPubDetails {
  int NBProdCount = 0;
  // Slots 0 to 19 and 36 to 44 at their index; 20 to 35 stay empty.
  QStringList PubDetails = QStringList(kDetailSlots);
  // Column k holds reply slot 20 + k, NBProdCount values each.
  std::array<QStringList, kProductColumns> PubProdsIDs{};
  // Rank of the opened product in column 1; -1 when absent.
  int PubProdIndex = -1;
  // Slot 37 when the publication has products, else the asked one.
  qint64 ItemPubID = 0;

  QString Slot(int index) const { return PubDetails.value(index); }
  QString Product(int column, int index) const;
};
TPubDetails ReadPubDetails(const core::Reply& reply, const TDetailsAsk& ask);
// Pool thread: none when the exchange failed (logged).
std::optional<TPubDetails> GetPubDetails(core::TServerObject& server, const TDetailsAsk& ask);

struct TGalleryAsk {
  qint64 ItemID = 0;
  int ItemType = 0;
  qint64 ItemPubID = 0;
  QString IconsImagesLoadReference;
  qint64 ImageIDInitial = 0;
  qint64 ItemAccountID = 0;
  qint64 AccountID = 0;
  qint64 UserIDRoot = 0;
  int BlockIcons = kFreshGallery;
  qint64 GroupID = 0;
};
// 22 slots.
QStringList GallerySlots(const TGalleryAsk& ask);

// One tile of a page; a field that does not read leaves the rest of the
// tile at their defaults.
struct TGalleryTile {
  qint64 NEng = 0;
  qint64 ImageID = 0;
  QString Description, LoadReferenceDescription, DateTime;
  int ImageType = 0;
  qint64 ItemID = 0, GroupID = 0;
  QString GroupName;
  qint64 UserIDRoot = 0, ProfileImageID = 0, ProfileImageIDAccount = 0;
  QString AccountHolderName;
  qint64 GroupRootUserID = 0, GroupProfileImageID = 0, GroupProfileImageIDAccount = 0;
  QString GroupAccountHolderName, GroupDateTime;
  quint16 Visibility = 0;
  qint64 ItemAccountID = 0, AlbumID = 0;
  QString UsersIDs;
  quint16 MediaType = 0;  // 1 a video
  qint64 ItemPubID = 0;   // the viewer's, copied
};

struct TGalleryPage {
  int NBIcons = 0;
  int NBBlocksIcons = 0;  // reply slot 1
  std::array<QStringList, kGalleryColumns> FieldsIcons{};
};
TGalleryPage ReadGalleryPage(const core::Reply& reply);
TGalleryTile ReadGalleryTile(const TGalleryPage& page, int row, qint64 ItemPubID);
std::optional<TGalleryPage> GetGalleryPage(core::TServerObject& server, const TGalleryAsk& ask);

// The viewer's placement of the sponsored-ad list.
market::ads::TAdsRequest ViewerAdsRequest(qint64 AccountID, qint64 UserIDRoot,
                                          const QString& AdsDownloaded);
std::optional<std::vector<market::ads::TSocialAd>> GetViewerAds(
    core::TServerObject& server, const market::ads::TAdsRequest& request);

}  // namespace zr::social::feed::viewer
