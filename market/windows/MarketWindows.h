// The marketplace's window entries for the client core: each window made on
// first use and kept.
#pragma once

#include <memory>

#include "core/neighbours/IMarketWindows.h"

namespace zr::market {
class TZRDeliveries;
class TProductPublishList;
class TProductsLit;
class TProductsSales;
}  // namespace zr::market
namespace zr::market::ads {
class TAccountAdvitisingsList;
}

namespace zr::market::entries {

class TMarketWindows final : public core::neighbours::IMarketWindows {
 public:
  // `fallback` opens the windows not built yet (none at present).
  explicit TMarketWindows(std::shared_ptr<core::neighbours::IMarketWindows> fallback);
  ~TMarketWindows() override;

  bool LoadAdsPage() override;
  void ShowProductPublishList() override;
  void ShowProductsList() override;
  void ShowProductsSales() override;
  void ShowDeliveries() override;
  bool LoadSpecificLink(qint64 PubID, const QString& ProdsList) override;
  void ShowMarketSearch(const QString& SearchText) override;

  TZRDeliveries& Deliveries();
  ads::TAccountAdvitisingsList& AdsList();
  TProductPublishList& PublishList();
  TProductsLit& ProductsList();
  TProductsSales& ProductsSales();

 private:
  std::shared_ptr<core::neighbours::IMarketWindows> fallback_;
  std::unique_ptr<TZRDeliveries> deliveries_;
  std::unique_ptr<ads::TAccountAdvitisingsList> adsList_;
  std::unique_ptr<TProductPublishList> publishList_;
  std::unique_ptr<TProductsLit> productsList_;
  std::unique_ptr<TProductsSales> productsSales_;
};

}  // namespace zr::market::entries
