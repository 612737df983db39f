// The buy window: one product as its seller describes it, the quantity, the
// financial and delivery operators, where the goods go, the delivery cost
// and the purchase.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "apps/common/PaymentOperators.h"
#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/purchase/PurchaseRequests.h"

namespace Ui {
class TBuyProduct;
}

namespace zr::market {

// What the window asks of others; an empty entry takes the program's own.
struct TBuyProductHooks {
  std::function<bool()> TerminalConnected;  // the session's socket connection
  core::home::TPictureLoader Pictures;      // the image service
};

class TBuyProduct final : public QDialog {
  Q_OBJECT

 public:
  explicit TBuyProduct(TBuyProductHooks hooks = {}, QWidget* parent = nullptr);
  ~TBuyProduct() override;

  // Loads the product and shows the window modally: true when a purchase
  // went through. False at once with no socket connection (the user is
  // told) or no product.
  bool LoadProductInfos(qint64 PubProdID, qint64 ProdID, qint64 PubID, qint64 SellerID,
                        const QDate& MarketDay);
  // The same without the modal show (the window stays as filled); false
  // when the product could not be loaded.
  bool Prepare(qint64 PubProdID, qint64 ProdID, qint64 PubID, qint64 SellerID,
               const QDate& MarketDay);

  bool Validated() const { return validated_; }
  bool Busy() const { return busy_.Busy(); }
  Ui::TBuyProduct& Form() { return *ui_; }
  // "Buy".
  void ActionBuy();

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  // The product and reference lists as the pool loaded them.
  struct TLoaded;

 private:
  std::optional<TLoaded> FetchProduct(qint64 ProdID, qint64 PubProdID);
  void FillLists(const TLoaded& loaded);
  void FillProduct(const TProductInfos& product, const QStringList& familyIDs);
  void FillDeliveryDefaults();
  void LoadFinancialOperators();
  void LoadDeliveryOperators();
  void ActionDeliveryCost();
  bool CheckEntries();
  void Bought(bool ok, const QString& message);

  std::unique_ptr<Ui::TBuyProduct> ui_;
  core::windows::TBusyState busy_;
  TBuyProductHooks hooks_;
  qint64 pubProdID_ = 0, prodID_ = 0, pubID_ = 0, sellerID_ = 0;
  QDate marketDay_;
  apps::TPaymentOperators financial_, delivery_;
  bool validated_ = false;
};

}  // namespace zr::market
