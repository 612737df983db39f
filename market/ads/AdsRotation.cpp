// Ad rows, the shown-ads list and the picture rotation.
#include "market/ads/AdsRotation.h"

#include "core/records/ReferenceLists.h"

namespace zr::market::ads {
namespace {

// "0" and entries that are no number show nothing at their turn.
qint64 PictureAt(const QStringList& list, int index) {
  // The range test matters for products, as their list may be shorter than the picture list whose
  // index is used on it.
  if (index < 0 || index >= list.size()) return 0;
  return core::SlotToInt64(list[index]).value_or(0);
}

std::optional<TAdsPictureAsk> AskOf(const TAdsRow& row, int rowIndex) {
  if (!row.Ad.Valid) return std::nullopt;  // hidden row
  const int k = row.AdsPhotosDisplayIndex;
  const qint64 image = PictureAt(row.Ad.ImagesIDs, k);
  if (image == 0) return std::nullopt;
  switch (TAdsLinkType(row.Ad.LinkType)) {
    case TAdsLinkType::Page:
    case TAdsLinkType::Search:
    case TAdsLinkType::WebAddress:
      return TAdsPictureAsk{rowIndex, row.Ad.LinkID, kAccountItemType, image};
    case TAdsLinkType::SearchText: {
      // Pictures and products are paired by position: with two pictures and one product, the
      // second picture finds no product and is not asked for.
      const qint64 product = PictureAt(row.Ad.ProdsIDs, k);
      if (product == 0) return std::nullopt;
      return TAdsPictureAsk{rowIndex, product, kProductItemType, image};
    }
    case TAdsLinkType::Product:
      return TAdsPictureAsk{rowIndex, row.Ad.LinkID, kProductItemType, image};
  }
  return std::nullopt;
}

}  // namespace

QString TAdsRotation::DownloadedForRequest() {
  // The count is that of the latest reply, so one reply without ads is enough to empty the list at
  // the next request.
  if (nbAds_ == 0) adsDownloaded_.clear();
  return adsDownloaded_;
}

TAdsDisplay TAdsRotation::Display(std::vector<TSocialAd> ads) {
  // Set before the early return, because DownloadedForRequest relies on a count of 0 being
  // recorded.
  nbAds_ = int(ads.size());
  TAdsDisplay display;
  if (ads.empty()) {
    display.Asks = Step();
    return display;
  }
  display.RowsReplaced = true;
  rows_.clear();
  rows_.reserve(ads.size());
  for (TSocialAd& ad : ads) {
    // Read before the ad is moved into its row below.
    const QString id = QString::number(ad.AdsID);
    // Grows across replies, as "5" and then "5,9", and includes ads whose row stays hidden.
    adsDownloaded_ = adsDownloaded_.isEmpty() ? id : adsDownloaded_ + QLatin1Char(',') + id;
    rows_.push_back(TAdsRow{std::move(ad), int(rows_.size())});
    if (!stepOnDisplay_) continue;
    // Steps all rows added so far, so three valid ads with pictures at each turn give asks for
    // rows 0, then 0 and 1, then 0, 1 and 2. The first row has then moved three times.
    std::vector<TAdsPictureAsk> asks = Step();
    display.Asks.insert(display.Asks.end(), asks.begin(), asks.end());
  }
  return display;
}

std::vector<TAdsPictureAsk> TAdsRotation::Step() {
  std::vector<TAdsPictureAsk> asks;
  for (int i = 0; i < int(rows_.size()); ++i) {
    TAdsRow& row = rows_[i];
    if (const std::optional<TAdsPictureAsk> ask = AskOf(row, i)) {
      row.AdsPhotosDisplayIndexReal = row.AdsPhotosDisplayIndex;
      asks.push_back(*ask);
    }
    const int count = int(row.Ad.ImagesIDs.size());
    // Advances even when nothing was asked, or an entry of "0" would hold the row there for good.
    // Three pictures run 0, 1, 2, 0; an empty list stays at 0.
    row.AdsPhotosDisplayIndex =
        row.AdsPhotosDisplayIndex < count - 1 ? row.AdsPhotosDisplayIndex + 1 : 0;
  }
  return asks;
}

}  // namespace zr::market::ads
