// "Deliveries": the delivery operator's sales, filtered and paged; opens one
// sale to take its delivery code, and the weight prices.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TZRDeliveries;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {
class TPeriodEdits;
}

namespace zr::market {

// The windows the list opens; empty entries take the shared ones.
struct TZRDeliveriesOpeners {
  std::function<bool(qint64 SaleID)> OpenDelivery;  // TZRDeliveryForm.LoadProductInfos
  std::function<void()> ShowPrices;                 // TZRDeliveriesPrices, modal
};

class TZRDeliveries final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRDeliveries(TZRDeliveriesOpeners openers = {}, QWidget* parent = nullptr);
  ~TZRDeliveries() override;

  // The four date edits.
  void SetToday(const QDate& today);

  Ui::TZRDeliveries& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void ActionOpen();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TZRDeliveries> ui_;
  TZRDeliveriesOpeners openers_;
  apps::TPagedGrid* grid_;
  wallet::TPeriodEdits* purchase_;
  wallet::TPeriodEdits* market_;
  core::windows::TBusyState busy_;
  quint64 generation_ = 0;
};

}  // namespace zr::market
