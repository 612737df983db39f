// "Search Bill": bills issued on the platform found by number or contract,
// paged; the chosen one is paid, or a bill operator paid directly.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/windows/BillWindows.h"

namespace Ui {
class TSearchBill;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

struct TListOutcome;

class TSearchBill final : public QDialog {
  Q_OBJECT

 public:
  explicit TSearchBill(QWidget* parent = nullptr);
  ~TSearchBill() override;

  void SetOpeners(TBillOpeners openers) { openers_ = std::move(openers); }
  Ui::TSearchBill& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  void ActionLoad(int block);
  void PayThis();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SearchTextChanged(const QString& text);
  void Found(TListOutcome outcome);

  std::unique_ptr<Ui::TSearchBill> ui_;
  apps::TPagedGrid* grid_;
  core::windows::TBusyState busy_;
  TBillOpeners openers_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
