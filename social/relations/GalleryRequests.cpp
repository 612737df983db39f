// Slots and replies of an item's picture gallery.
#include "social/relations/GalleryRequests.h"

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"
#include "social/relations/CellNumber.h"

namespace zr::social::relations {
namespace {

// Longer than the highest slot written, which is 10; the rest go out as the buffer setup leaves
// them.
constexpr int kGallerySlotCount = 22;

// Positions in the table that GalleryColumns unpacks, in the same order. They part from the slot
// numbers late in the list: kItem is 4 and reads slot 8, kApp is 5 and reads slot 25.
enum TGalleryColumn { kEntry, kImage, kDescription, kImageType, kItem, kApp };
const std::vector<int>& GalleryColumns() {
  static const std::vector<int> columns{2, 3, 4, 7, 8, 25};
  return columns;
}

}  // namespace

bool GalleryOpens(qint64 ItemType) {
  // Just these two values are refused; other types, including further negative ones, pass.
  return ItemType != 0 && ItemType != -1;
}

QStringList GalleryListSlots(const TGalleryAsk& ask) {
  QStringList s;
  core::InitializeDataBuffer(s, kGallerySlotCount);
  s[0] = QString::number(ask.ItemID);
  s[1] = QString::number(ask.ItemType);
  s[2] = QString::number(ask.AlbumID);
  s[3] = QStringLiteral("0");
  s[4] = QString::number(ask.AppID);
  s[10] = QString::number(ask.Block);
  return s;
}

std::optional<TGalleryPage> ReadGalleryPage(const core::Reply& reply) {
  const auto rows = reply.Int(0);
  const auto pages = reply.Int(1);
  if (!rows || !pages) return std::nullopt;
  std::vector<QStringList> c;
  const int kept = apps::UnpackColumns(reply, *rows, GalleryColumns(), c);
  TGalleryPage page;
  page.Pages = *pages;
  page.Rows.reserve(kept);
  for (int i = 0; i < kept; ++i) {
    const auto entry = CellNumber(c[kEntry][i]);
    const auto image = CellNumber(c[kImage][i]);
    const auto type = CellNumber(c[kImageType][i]);
    const auto item = CellNumber(c[kItem][i]);
    // A single unreadable identifier gives up the page rather than the row. The application is
    // left out of this test because its cell may hold no number.
    if (!entry || !image || !type || !item) return std::nullopt;
    // Filled by position, so the order must match TGalleryRow: the image type comes before the
    // item. An empty application cell becomes 0 and the row is kept.
    page.Rows.push_back({*entry, *image, c[kDescription][i], int(*type), *item,
                         CellNumber(c[kApp][i]).value_or(0)});
  }
  return page;
}

std::optional<TGalleryPage> LoadGalleryPage(core::TServerObject& server, const TGalleryAsk& ask) {
  // Sent with the default request options, unlike the album lists, which set a cache level.
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social.relations"),
                       QString::fromLatin1(kGalleryListCommand), GalleryListSlots(ask));
  return result ? ReadGalleryPage(*result) : std::nullopt;
}

}  // namespace zr::social::relations
