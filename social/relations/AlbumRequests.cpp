// Slots and replies of the albums window and its title dialog.
#include "social/relations/AlbumRequests.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "social/relations/CellNumber.h"

namespace zr::social::relations {
namespace {

// The list and details commands share this length through AlbumSlots; the title dialog's load and
// save share the shorter one.
constexpr int kAlbumSlotCount = 11;
constexpr int kTitleSlotCount = 5;

// Positions in the table that AlbumColumns unpacks, in the same order: kAlbumCount is 4 and reads
// slot 6. Reordering one without the other would put values in the wrong fields.
enum TAlbumColumn { kAlbum, kAlbumImage, kAlbumTitle, kAlbumFlag, kAlbumCount };
const std::vector<int>& AlbumColumns() {
  static const std::vector<int> columns{2, 3, 4, 5, 6};
  return columns;
}

// The details reply has more columns than these; a tile needs three, so position 1, kPictureItem,
// reads slot 5.
enum TPictureColumn { kPictureImage, kPictureItem, kPictureType };
const std::vector<int>& PictureColumns() {
  static const std::vector<int> columns{3, 5, 7};
  return columns;
}

// Slot 0 means what the command makes of it: the account for the list, the album for the details.
// The callers choose, and add any further slot themselves.
QStringList AlbumSlots(qint64 first, qint64 UserID, qint64 UserIDRoot, int block) {
  QStringList s;
  core::InitializeDataBuffer(s, kAlbumSlotCount);
  s[0] = QString::number(first);
  s[4] = QString::number(UserID);
  s[5] = QString::number(UserIDRoot);
  s[10] = QString::number(block);
  return s;
}

// The cache level is the caller's choice: the list and the pictures pass 1, while the title's load
// and save pass 0.
core::RequestResult Send(core::TServerObject& server, const char* command,
                         const QStringList& slotList, int cacheLevel) {
  core::RequestOptions options;
  options.cacheLevel = cacheLevel;
  return core::SendLogged(server, QStringLiteral("social.relations"), QString::fromLatin1(command),
                          slotList, options);
}

}  // namespace

QStringList AlbumsListSlots(const TAlbumsAsk& ask) {
  return AlbumSlots(ask.AccountID, ask.UserID, ask.UserIDRoot, ask.Block);
}

std::optional<TAlbumsPage> ReadAlbumsPage(const core::Reply& reply) {
  const auto rows = reply.Int(0);
  const auto pages = reply.Int(1);
  if (!rows || !pages) return std::nullopt;
  std::vector<QStringList> c;
  const int kept = apps::UnpackColumns(reply, *rows, AlbumColumns(), c);
  TAlbumsPage page;
  page.Pages = *pages;
  page.Rows.reserve(kept);
  for (int i = 0; i < kept; ++i) {
    const auto album = CellNumber(c[kAlbum][i]);
    const auto image = CellNumber(c[kAlbumImage][i]);
    const auto flag = CellNumber(c[kAlbumFlag][i]);
    const auto count = CellNumber(c[kAlbumCount][i]);
    // One unreadable number drops the whole page, rows already read included, so a caller never
    // gets a shortened album list. A title may be empty without harm.
    if (!album || !image || !flag || !count) return std::nullopt;
    // The values fill TAlbumRecord by position, so this order must follow its field order: NEng,
    // ImageID, Description, System, NBImages.
    page.Rows.push_back({*album, *image, c[kAlbumTitle][i], int(*flag), int(*count)});
  }
  return page;
}

QStringList AlbumDetailsSlots(qint64 AlbumID, qint64 UserID, qint64 UserIDRoot) {
  // The block is fixed at -1, the same value TAlbumsAsk starts with, since a tile asks for no
  // particular page.
  QStringList s = AlbumSlots(AlbumID, UserID, UserIDRoot, -1);
  s[1] = QStringLiteral("0");
  return s;
}

std::optional<std::vector<TAlbumPicture>> ReadAlbumPictures(const core::Reply& reply) {
  const auto rows = reply.Int(0);
  if (!rows) return std::nullopt;
  std::vector<QStringList> c;
  // Cutting to kTilePictures before the loop means later rows are not even converted: of 12 rows,
  // 5 are read, and a bad cell in the sixth cannot fail the tile.
  const int kept = std::min(apps::UnpackColumns(reply, *rows, PictureColumns(), c), kTilePictures);
  std::vector<TAlbumPicture> pictures;
  pictures.reserve(kept);
  for (int i = 0; i < kept; ++i) {
    const auto image = CellNumber(c[kPictureImage][i]);
    const auto item = CellNumber(c[kPictureItem][i]);
    const auto type = CellNumber(c[kPictureType][i]);
    if (!image || !item || !type) return std::nullopt;
    pictures.push_back({*image, *item, int(*type)});
  }
  return pictures;
}

// Load and save send the same slots, so the title goes out with a load as well. A GroupID of 0 is
// sent as "0", not left empty.
QStringList AlbumTitleSlots(const TAlbumTitle& album) {
  QStringList s;
  core::InitializeDataBuffer(s, kTitleSlotCount);
  s[0] = QString::number(album.AccountID);
  s[1] = QString::number(album.GroupID);
  s[2] = QString::number(album.ImageType);
  s[3] = album.Title;
  return s;
}

// The comparison is exact. "OK" followed by an empty slot gives an empty string, which is still a
// value, so an empty title stays distinct from a failure.
std::optional<QString> ReadAlbumOk(const core::Reply& reply) {
  if (reply.Text(0) != u"OK") return std::nullopt;
  return reply.Text(1);
}

std::optional<qint64> ReadSavedAlbum(const core::Reply& reply) {
  const auto ok = ReadAlbumOk(reply);
  // The second check matters: "OK" with an empty or non-numeric slot 1 gives none, so a caller
  // never takes a missing identifier for album 0.
  return ok ? CellNumber(*ok) : std::nullopt;
}

std::optional<TAlbumsPage> LoadAlbumsPage(core::TServerObject& server, const TAlbumsAsk& ask) {
  const auto result = Send(server, kAlbumsListCommand, AlbumsListSlots(ask), 1);
  return result ? ReadAlbumsPage(*result) : std::nullopt;
}

std::optional<std::vector<TAlbumPicture>> LoadAlbumPictures(core::TServerObject& server,
                                                            qint64 AlbumID, qint64 UserID,
                                                            qint64 UserIDRoot) {
  const auto result =
      Send(server, kAlbumDetailsCommand, AlbumDetailsSlots(AlbumID, UserID, UserIDRoot), 1);
  return result ? ReadAlbumPictures(*result) : std::nullopt;
}

std::optional<QString> LoadAlbumTitle(core::TServerObject& server, const TAlbumTitle& album) {
  const auto result = Send(server, kAlbumLoadCommand, AlbumTitleSlots(album), 0);
  return result ? ReadAlbumOk(*result) : std::nullopt;
}

// None covers a failed request, a refusal and an unreadable identifier alike; the caller cannot
// tell them apart from the result.
std::optional<qint64> SaveAlbumTitle(core::TServerObject& server, const TAlbumTitle& album) {
  const auto result = Send(server, kAlbumSaveCommand, AlbumTitleSlots(album), 0);
  return result ? ReadSavedAlbum(*result) : std::nullopt;
}

}  // namespace zr::social::relations
