// "Products List": the seller's catalogue, filtered and paged; opens,
// creates and deletes products and opens a product's serial numbers.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TProductsLit;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::market {

struct TSellerChoices;

class TProductsLit final : public QDialog {
  Q_OBJECT

 public:
  explicit TProductsLit(QWidget* parent = nullptr);
  ~TProductsLit() override;

  Ui::TProductsLit& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  void ActionLoad(int block);
  void ActionNew();
  void ActionOpen();
  void ActionDelete();
  void ActionSerialNumbers();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowChoices(const TSellerChoices& choices);
  // The chosen row's name when a row is chosen and the privileges allow.
  bool ChosenProduct(qint64& ProdID, QString& name) const;

  std::unique_ptr<Ui::TProductsLit> ui_;
  apps::TPagedGrid* grid_;
  core::windows::TBusyState busy_;
  QStringList familyIDs_, categoryNames_;
  quint64 generation_ = 0;
};

}  // namespace zr::market
