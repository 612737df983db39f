// The album images window's page load: its slots, its reader by named
// columns (identifiers 64-bit) and what a picture's click opens.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kAlbumImagesCommand = "ACCOUNT_IMAGE_ALBUMS_DETAILS";

struct TAlbumImagesAsk {
  qint64 AlbumID = 0;
  qint64 UserID = 0;
  qint64 UserIDRoot = 0;
  int Block = -1;
};
QStringList AlbumImagesSlots(const TAlbumImagesAsk& ask);

struct TAlbumImageRecord {
  qint64 NEng = 0;
  qint64 ImageID = 0;
  QString Description;
  qint64 ItemID = 0;
  int ImageType = 0;
  qint64 ProdPubID = 0;
};
struct TAlbumImagesPage {
  int Pages = 0;
  std::vector<TAlbumImageRecord> Images;
};
// None when slot 0 or 1 is no number; images end at the first identifier
// that is no number.
std::optional<TAlbumImagesPage> ReadAlbumImages(const core::Reply& reply);

// Picture item types as the viewer takes them.
enum TPictureItemType : int { kAccountPicture = 1, kUserPicture = 2, kProductPicture = 3 };

// The viewer's opening for a picture: its publication is the product's for
// a product picture, else the album; none for a type that opens nothing.
struct TImageOpening {
  qint64 ItemID = 0;
  qint64 ItemPubID = 0;
  qint64 ItemAccountID = 0;
  qint64 ImageID = 0;
  qint64 AlbumID = 0;
  int ItemType = 0;
};
std::optional<TImageOpening> ImageOpening(const TAlbumImageRecord& image, qint64 AccountID,
                                          qint64 AlbumID);

// The publication a tile's counters belong to, by the same rule.
qint64 CountersPublication(const TAlbumImageRecord& image, qint64 AlbumID);

// Failures are logged and read as none.
std::optional<TAlbumImagesPage> LoadAlbumImages(core::TServerObject& server,
                                                const TAlbumImagesAsk& ask);

}  // namespace zr::social::relations
