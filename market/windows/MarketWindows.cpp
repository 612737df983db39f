// The windows behind the core's market entries.
#include "market/windows/MarketWindows.h"

#include "market/ads/windows/AccountAdvitisingsList.h"
#include "market/catalogue/windows/ProductsLit.h"
#include "market/catalogue/windows/ProductsSales.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/publications/windows/ProductPublishList.h"
#include "market/purchase/windows/ZRDeliveries.h"

namespace zr::market::entries {

// Gives each market window one entry point: the getters build their window on first use and keep
// it, and the Show methods work on what the getters return, so a reopened window is the same
// object as before. The publications, product and delivery windows run modally through exec, while
// the sales window is shown without blocking. Links and searches go to the market window's own
// class, which shares this class's name in the outer namespace.
TMarketWindows::TMarketWindows(std::shared_ptr<core::neighbours::IMarketWindows> fallback)
    : fallback_(std::move(fallback)) {}

// Defined here because the header only forward-declares the window types, and unique_ptr needs
// them complete to delete them.
TMarketWindows::~TMarketWindows() = default;

TZRDeliveries& TMarketWindows::Deliveries() {
  if (!deliveries_) deliveries_ = std::make_unique<TZRDeliveries>();
  return *deliveries_;
}

ads::TAccountAdvitisingsList& TMarketWindows::AdsList() {
  if (!adsList_) adsList_ = std::make_unique<ads::TAccountAdvitisingsList>();
  return *adsList_;
}

TProductPublishList& TMarketWindows::PublishList() {
  if (!publishList_) publishList_ = std::make_unique<TProductPublishList>();
  return *publishList_;
}

TProductsLit& TMarketWindows::ProductsList() {
  if (!productsList_) productsList_ = std::make_unique<TProductsLit>();
  return *productsList_;
}

TProductsSales& TMarketWindows::ProductsSales() {
  // The callback holds a raw this, which stays valid because this object owns the sales window. As
  // the last member declared, that window is also destroyed first, while the publications list
  // still exists.
  if (!productsSales_)
    productsSales_ = std::make_unique<TProductsSales>([this] { ShowProductPublishList(); });
  return *productsSales_;
}

bool TMarketWindows::LoadAdsPage() {
  AdsList().LoadAdsPage();
  return false;
}

// exec runs a nested event loop, so this can be entered again before the first call returns.
void TMarketWindows::ShowProductPublishList() {
  // A second opening while it is shown (from the sales list) only raises it.
  if (PublishList().isVisible()) {
    PublishList().raise();
    return;
  }
  PublishList().exec();
}

void TMarketWindows::ShowProductsList() {
  if (!ProductsList().isVisible()) ProductsList().exec();
}

void TMarketWindows::ShowProductsSales() {
  TProductsSales& sales = ProductsSales();
  sales.show();
  sales.raise();
  sales.activateWindow();
}

void TMarketWindows::ShowDeliveries() {
  Deliveries().exec();
}

bool TMarketWindows::LoadSpecificLink(qint64 PubID, const QString& ProdsList) {
  // The full qualification is needed: inside entries the bare name would mean this class.
  return zr::market::TMarketWindows::Market().LoadSpecificLink(PubID, ProdsList);
}

void TMarketWindows::ShowMarketSearch(const QString& SearchText) {
  zr::market::TMarketWindows::SearchInTemporaryMarket(SearchText);
}

}  // namespace zr::market::entries
