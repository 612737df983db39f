// The deliverer's prices by weight band: listed, created and changed.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
// Declares the window for weight price bands, whose actions load a page, open the edit panel for a
// new or selected band, and save it.
class TZRDeliveriesPrices;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::market {

class TZRDeliveriesPrices final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRDeliveriesPrices(QWidget* parent = nullptr);
  ~TZRDeliveriesPrices() override;

  Ui::TZRDeliveriesPrices& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  qint64 WeigthID() const { return weigthID_; }

  void ActionLoad(int block);
  void ActionNew();
  void ActionModify();
  void ActionSave();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SelectCurrency(const QString& prefix);

  std::unique_ptr<Ui::TZRDeliveriesPrices> ui_;
  apps::TPagedGrid* grid_;
  core::windows::TBusyState busy_;
  // Key of the band ActionModify opened last; ActionNew and an accepted save set it back to 0.
  qint64 weigthID_ = 0;
};

}  // namespace zr::market
