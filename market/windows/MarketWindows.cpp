// The windows behind the core's market entries.
#include "market/windows/MarketWindows.h"

#include "market/ads/windows/AccountAdvitisingsList.h"
#include "market/purchase/windows/ZRDeliveries.h"

namespace zr::market::entries {

TMarketWindows::TMarketWindows(std::shared_ptr<core::neighbours::IMarketWindows> fallback)
    : fallback_(std::move(fallback)) {}

TMarketWindows::~TMarketWindows() = default;

TZRDeliveries& TMarketWindows::Deliveries() {
  if (!deliveries_) deliveries_ = std::make_unique<TZRDeliveries>();
  return *deliveries_;
}

ads::TAccountAdvitisingsList& TMarketWindows::AdsList() {
  if (!adsList_) adsList_ = std::make_unique<ads::TAccountAdvitisingsList>();
  return *adsList_;
}

bool TMarketWindows::LoadAdsPage() {
  AdsList().LoadAdsPage();
  return false;
}

void TMarketWindows::ShowProductPublishList() {
  fallback_->ShowProductPublishList();
}

void TMarketWindows::ShowProductsList() {
  fallback_->ShowProductsList();
}

void TMarketWindows::ShowProductsSales() {
  fallback_->ShowProductsSales();
}

void TMarketWindows::ShowDeliveries() {
  Deliveries().exec();
}

}  // namespace zr::market::entries
