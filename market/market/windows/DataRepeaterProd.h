// One product row of the market: picture, designation, stock line with its
// dot, cost, identifier, "Buy" and the social counters' buttons.
#pragma once

#include <QDate>
#include <QFrame>
#include <memory>

#include "market/market/MarketRequests.h"

namespace Ui {
class TDataRepeaterProd;
}

namespace zr::market {

class TMarket;

class TDataRepeaterProd final : public QFrame {
  Q_OBJECT

 public:
  // CreationIndex -1 for a row made outside a display.
  TDataRepeaterProd(const TMarketProduct& product, int CreationIndex, const QDate& MarketDay,
                    TMarket& ParentForm, QWidget* parent = nullptr);
  ~TDataRepeaterProd() override;

  const TMarketProduct& Product() const { return product_; }
  int CreationIndex() const { return creationIndex_; }
  const QDate& MarketDay() const { return marketDay_; }
  QString Designation() const { return product_.Designation; }
  // Stock managed and none left.
  bool OutOfStock() const;
  // The basket insertion's indicator doubles as its guard.
  bool Inserting() const;
  void SetInserting(bool inserting);
  Ui::TDataRepeaterProd& Form() { return *ui_; }

 private:
  void ShowStock();

  std::unique_ptr<Ui::TDataRepeaterProd> ui_;
  TMarketProduct product_;
  int creationIndex_;
  QDate marketDay_;
};

}  // namespace zr::market
