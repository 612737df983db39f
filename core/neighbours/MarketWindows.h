// What the client core opens of the marketplace and advertising windows.
#pragma once

namespace zr::core::neighbours {

class IMarketWindows {
 public:
  virtual ~IMarketWindows() = default;
  // TAccountAdvitisingsList: loads and shows itself modally.
  virtual bool LoadAdsPage() = 0;
  // TProductPublishList, modal.
  virtual void ShowProductPublishList() = 0;
  // TProductsLit, modal.
  virtual void ShowProductsList() = 0;
  // TProductsSales, modeless.
  virtual void ShowProductsSales() = 0;
  // TZRDeliveries, modal.
  virtual void ShowDeliveries() = 0;
};

}  // namespace zr::core::neighbours
