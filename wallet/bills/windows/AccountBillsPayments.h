// "Paid Bills": the bills the account paid, paged; "New Payment" opens the
// bill search.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/windows/BillWindows.h"
#include "wallet/bills/windows/PaidBillFilters.h"

namespace Ui {
// Declares the paid bills dialog, which ties a form, a paged grid and period filters together and
// loads pages through ActionLoad.
class TAccountBillsPayments;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TAccountBillsPayments final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountBillsPayments(QWidget* parent = nullptr);
  ~TAccountBillsPayments() override;

  void SetToday(const QDate& today) { periods_.SetToday(today); }
  void SetOpeners(TBillOpeners openers) { openers_ = std::move(openers); }

  Ui::TAccountBillsPayments& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TAccountBillsPayments> ui_;
  // Has no initial value and is set in the constructor, so Grid() and the signal connections rely
  // on that assignment.
  apps::TPagedGrid* grid_;
  TBillPeriods periods_;
  core::windows::TBusyState busy_;
  // The new-payment button reads this when clicked, so openers set after construction take effect.
  TBillOpeners openers_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
