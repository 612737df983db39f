// The counters record of a previewed product's picture.
#pragma once

#include <QtGlobal>

#include "core/images/SocialRecords.h"

namespace zr::market {

struct TPreviewItem {
  qint64 ProdID = 0;
  qint64 PubID = 0;
  qint64 ProdAccountID = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;  // the picture shown
  qint64 UserIDRoot = 0;
};

// One picture of a product: its counters are the picture's within the
// product's publication.
core::TSocialRecords PreviewSocialRecord(const TPreviewItem& item);

}  // namespace zr::market
