// One publication of a market result: seller, name, validity, location, the
// weekly market days, the "Verified" badge and its product rows.
#pragma once

#include <QFrame>
#include <memory>
#include <vector>

#include "market/market/MarketRequests.h"

namespace Ui {
class TDataRepeaterPub;
}

namespace zr::market {

class TMarket;
class TDataRepeaterProd;

class TDataRepeaterPub final : public QFrame {
  Q_OBJECT

 public:
  // Its product rows take the reply's row indexes from FirstRow on; they
  // are built one per BuildNextProduct, so a display can spread them over
  // several turns.
  TDataRepeaterPub(TMarketPublication publication, int FirstRow, const QDate& MarketDay,
                   TMarket& ParentForm, QWidget* parent = nullptr);
  ~TDataRepeaterPub() override;

  qint64 PubID() const { return pubID_; }
  qint64 AccountID() const { return accountID_; }
  Ui::TDataRepeaterPub& Form() { return *ui_; }
  const std::vector<TDataRepeaterProd*>& Products() const { return products_; }
  // The next product row, shown; none once every product has its row.
  TDataRepeaterProd* BuildNextProduct();

 private:
  void PubNameClick();
  void PubAccountClick();
  void PubAccountPictureClick();

  std::unique_ptr<Ui::TDataRepeaterPub> ui_;
  TMarket& parentForm_;
  qint64 pubID_ = 0;
  qint64 accountID_ = 0;
  std::vector<TDataRepeaterProd*> products_;
  std::vector<TMarketProduct> pending_;
  int firstRow_ = 0;
  QDate marketDay_;
};

}  // namespace zr::market
