// "Bills Payments": the payments received for the account's bills, paged,
// optionally only the new ones.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/windows/PaidBillFilters.h"

namespace Ui {
class TAccountBillsSettled;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TAccountBillsSettled final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountBillsSettled(QWidget* parent = nullptr);
  ~TAccountBillsSettled() override;

  // Loads, then shows modally.
  void LoadBillsSettlementsView();
  void SetNewOnly(bool CheckBoxNewOnly);
  void SetToday(const QDate& today) { periods_.SetToday(today); }

  Ui::TAccountBillsSettled& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  // A fresh load; nothing while one runs.
  void ActionLoad();
  void LoadPage(int block);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TAccountBillsSettled> ui_;
  apps::TPagedGrid* grid_;
  TBillPeriods periods_;
  core::windows::TBusyState busy_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
