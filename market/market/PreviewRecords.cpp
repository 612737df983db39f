// The preview's counters record.
#include "market/market/PreviewRecords.h"

namespace zr::market {

// Fills the record from the item without any lookup; the picture shown serves as both ItemImageID
// and ZRImageID, and ItemProdPubID ties its counters to the publication it was previewed in.
core::TSocialRecords PreviewSocialRecord(const TPreviewItem& item) {
  core::TSocialRecords record;
  record.SocialAction = 0;
  record.SocialType = 5;
  record.RefLoaded = false;
  record.UserID = item.UserIDRoot;
  record.ItemAccountID = item.ProdAccountID;
  record.AlbumID = item.AlbumID;
  record.NBImages = 1;
  record.ImageType = 3;
  record.ItemID = item.ProdID;
  record.ItemImageID = item.ImageID;
  record.ZRImageID = item.ImageID;
  record.ProdImageSpecific = true;
  record.ItemProdPubID = item.PubID;
  return record;
}

}  // namespace zr::market
