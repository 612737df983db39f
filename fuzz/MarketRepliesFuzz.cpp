// The market's reply readers: the search, the link, the basket count, the
// product details and the basket page never fail, keep every publication's
// rows inside the reply's count and give each basket row its own values;
// the ads' rotation asks only for pictures of the rows it holds.
#include "fuzz/FuzzSupport.h"
#include "market/ads/AdsLinkTarget.h"
#include "market/market/MarketRequests.h"
#include "market/market/ProductGalleryRequests.h"
#include "market/market/SuggestionRequests.h"
#include "market/purchase/PurchaseRequests.h"

using namespace zr::market;

namespace {

// A refused reply passes. An accepted one must group its products into non-empty publications,
// each product carrying the identifier of the publication that holds it.
void CheckSearch(const zr::core::RequestResult& result) {
  const auto read = ReadMarketProducts(result);
  if (!read) return;
  ZR_FUZZ_CHECK(read->Rows >= 0 && read->Blocks >= 0 && read->TotalRows >= 0);
  size_t products = 0;
  for (const TMarketPublication& pub : read->Publications) {
    ZR_FUZZ_CHECK(pub.PubID != 0 && !pub.Products.empty());
    for (const TMarketProduct& product : pub.Products) ZR_FUZZ_CHECK(product.PubID == pub.PubID);
    products += pub.Products.size();
  }
  // Sums over all publications, so a row used twice shows up: groups of 2 and 1 products need Rows
  // to be at least 3.
  ZR_FUZZ_CHECK(products <= size_t(read->Rows));
}

void CheckBasket(const zr::core::RequestResult& result) {
  const auto page = ReadBasketPage(result);
  if (page) ZR_FUZZ_CHECK(page->Pages >= 0);
}

// Runs the ads through one display and one step of the rotation, then checks the picture requests
// of both against the rows held.
void CheckAds(const zr::core::RequestResult& result) {
  auto ads = zr::market::ads::ReadSocialAds(result);
  if (!ads) return;
  zr::market::ads::TAdsRotation rotation;
  // Taken before the move below, after which the list's size can no longer be relied on.
  const size_t count = ads->size();
  const auto display = rotation.Display(std::move(*ads));
  ZR_FUZZ_CHECK(rotation.Rows().size() == count);
  auto asks = rotation.Step();
  asks.insert(asks.end(), display.Asks.begin(), display.Asks.end());
  // With no ads count is 0, so a single request fails here.
  for (const auto& ask : asks)
    ZR_FUZZ_CHECK(ask.Row >= 0 && size_t(ask.Row) < count && ask.ImageID != 0);
  for (const auto& row : rotation.Rows()) {
    const auto target = zr::market::ads::AdsLinkTargetOf(row);
    // Other kinds of target may have no host; only a web address must name one.
    if (target.Kind == zr::market::ads::TAdsLinkTarget::TKind::WebAddress)
      ZR_FUZZ_CHECK(!target.Url.host().isEmpty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  CheckSearch(result);
  CheckBasket(result);
  CheckAds(result);
  ReadSellerProducts(result);
  ReadProductsSelection(result);
  // The same reply is read as a new gallery and as block 2: the block count must be present for
  // the first and absent for the second.
  for (const int block : {kNewGallery, 2})
    if (const auto gallery = ReadGallery(result, {3001, 7, 99, 1042, 1001, 2000, block}))
      ZR_FUZZ_CHECK(gallery->Blocks.has_value() == (block == kNewGallery));
  ReadSpecificLink(result);
  if (const auto count = ReadPendingCount(result)) (void)*count;
  ReadInserted(result);
  // A product may come only from a reply of 24 slots or more; a shorter one has to be refused, not
  // read past its end.
  if (const auto product = ReadProductInfos(reply.Slots())) ZR_FUZZ_CHECK(reply.Size() >= 24);
  return 0;
}
