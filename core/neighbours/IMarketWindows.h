// What the client core opens of the marketplace and advertising windows.
#pragma once

#include <QString>
#include <QtGlobal>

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
  // TMarket.LoadSpecificLink: the market (made on first use) on one
  // publication's products.
  virtual bool LoadSpecificLink(qint64 PubID, const QString& ProdsList) = 0;
  // A market window of its own, searching `SearchText`, modal and freed
  // when it closes (a suggested user's products).
  virtual void ShowMarketSearch(const QString& SearchText) = 0;
};

}  // namespace zr::core::neighbours
