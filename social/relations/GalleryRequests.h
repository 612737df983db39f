// An item's picture gallery: its page request, its reader by named columns
// (identifiers 64-bit) and the removal of one entry, which the applications'
// files gallery shares.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::relations {

inline constexpr auto kGalleryListCommand = "ACCOUNT_PROD_GALLERY_LIST";

// Item types a gallery opens on; 0 and -1 open nothing.
bool GalleryOpens(qint64 ItemType);

struct TGalleryAsk {
  qint64 ItemID = 0;
  qint64 ItemType = 0;
  qint64 AlbumID = 0;
  qint64 AppID = 0;
  int Block = -1;
};
// 22 slots: 0 item, 1 type, 2 album, 3 "0", 4 application, 10 block.
QStringList GalleryListSlots(const TGalleryAsk& ask);

struct TGalleryRow {
  qint64 NEng = 0;  // the gallery entry; 0 disables the row's actions
  qint64 ImageID = 0;
  QString Description;
  int ImageType = 0;
  qint64 ItemID = 0;
  qint64 AppID = 0;  // 0 when its column is no number
};
struct TGalleryPage {
  int Pages = 0;
  std::vector<TGalleryRow> Rows;
};
// None when the counts or a row's identifiers are no numbers: the load did
// not complete.
std::optional<TGalleryPage> ReadGalleryPage(const core::Reply& reply);

// Failures are logged and read as none.
std::optional<TGalleryPage> LoadGalleryPage(core::TServerObject& server, const TGalleryAsk& ask);

}  // namespace zr::social::relations
