// Slots and reply of an album's page of pictures.
#include "social/relations/AlbumImagesRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::social::relations {
namespace {

// These values are positions in the unpacked table, not reply slots: they follow the order of
// AlbumImageColumns, so kColType is 4 and reaches slot 7. A column added to one must be added at
// the same place in the other.
enum TAlbumImageColumn { kColNEng, kColImage, kColDescription, kColItem, kColType, kColPub };
const std::vector<int>& AlbumImageColumns() {
  static const std::vector<int> columns{2, 3, 4, 5, 7, 8};
  return columns;
}

// Each optional is tested for holding a number, not for being nonzero, so a cell of "0" is
// accepted. The description is taken as it stands and cannot reject the row.
std::optional<TAlbumImageRecord> AlbumImageRow(const std::vector<QStringList>& c, int i) {
  const auto neng = core::SlotToInt64(c[kColNEng][i]);
  const auto image = core::SlotToInt64(c[kColImage][i]);
  const auto item = core::SlotToInt64(c[kColItem][i]);
  const auto type = core::SlotToInt(c[kColType][i]);
  if (!neng || !image || !item || !type) return std::nullopt;
  TAlbumImageRecord r;
  r.NEng = *neng;
  r.ImageID = *image;
  r.Description = c[kColDescription][i];
  r.ItemID = *item;
  r.ImageType = *type;
  // Only product pictures carry a publication.
  r.ProdPubID = core::SlotToInt64(c[kColPub][i]).value_or(0);
  return r;
}

}  // namespace

QStringList AlbumImagesSlots(const TAlbumImagesAsk& a) {
  QStringList s;
  // The buffer must be set up first, because the indexed writes below need their slots to exist.
  // Slots not written here keep what the setup gave them.
  core::InitializeDataBuffer(s, 11);
  s[0] = QString::number(a.AlbumID);
  s[1] = QStringLiteral("0");
  s[4] = QString::number(a.UserID);
  s[5] = QString::number(a.UserIDRoot);
  s[10] = QString::number(a.Block);
  return s;
}

std::optional<TAlbumImagesPage> ReadAlbumImages(const core::Reply& reply) {
  const auto count = reply.Int(0);
  // The platform leaves the page count empty on a one-page album.
  const auto pages = reply.Text(1).isEmpty() ? std::optional<qint32>(1) : reply.Int(1);
  if (!count || !pages) return std::nullopt;
  TAlbumImagesPage page;
  page.Pages = *pages;
  std::vector<QStringList> columns;
  // The loop bound is the number of rows unpacked rather than the count the reply announces, which
  // keeps every cell index inside the columns.
  const int held = apps::UnpackColumns(reply, *count, AlbumImageColumns(), columns);
  for (int i = 0; i < held; ++i) {
    auto row = AlbumImageRow(columns, i);
    // A bad row ends the page but keeps the images before it: with three rows and the second
    // unreadable, the page holds one image. The albums and gallery readers give up the whole page
    // instead.
    if (!row) break;
    page.Images.push_back(std::move(*row));
  }
  return page;
}

std::optional<TImageOpening> ImageOpening(const TAlbumImageRecord& image, qint64 AccountID,
                                          qint64 AlbumID) {
  if (image.ImageType != kAccountPicture && image.ImageType != kUserPicture &&
      image.ImageType != kProductPicture)
    return std::nullopt;
  TImageOpening o;
  o.ItemID = image.ItemID;
  // Taken from the same function the tile counters use, so the viewer and the tile agree on the
  // publication.
  o.ItemPubID = CountersPublication(image, AlbumID);
  o.ItemAccountID = AccountID;
  o.ImageID = image.ImageID;
  o.AlbumID = AlbumID;
  o.ItemType = image.ImageType;
  return o;
}

qint64 CountersPublication(const TAlbumImageRecord& image, qint64 AlbumID) {
  // With album 7, a product picture of publication 40 gives 40 and a user picture gives 7. A
  // product picture whose publication cell was no number gives 0, not the album.
  return image.ImageType == kProductPicture ? image.ProdPubID : AlbumID;
}

std::optional<TAlbumImagesPage> LoadAlbumImages(core::TServerObject& server,
                                                const TAlbumImagesAsk& ask) {
  core::RequestOptions options;
  options.cacheLevel = 1;
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social.relations"),
                       QString::fromLatin1(kAlbumImagesCommand), AlbumImagesSlots(ask), options);
  return result ? ReadAlbumImages(*result) : std::nullopt;
}

}  // namespace zr::social::relations
