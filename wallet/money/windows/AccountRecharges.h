// "Recharges": the account's incomes by period, type and credit type, paged;
// from here a recharge is dialled and an agent withdrawal started.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/money/MoneyLists.h"
#include "wallet/money/windows/MoneyOpeners.h"

namespace Ui {
class TAccountRecharges;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

class TAccountRecharges final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountRecharges(QWidget* parent = nullptr);
  ~TAccountRecharges() override;

  // What the opener sets before showing.
  void Prepare(bool BNewWithdrawVisible, bool CheckBoxNewOnly);
  // The period: 20 days before `today` to `today`.
  void SetToday(const QDate& today);
  void SetOpeners(TMoneyOpeners openers) { openers_ = std::move(openers); }

  Ui::TAccountRecharges& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void NewRecharge();
  void NewWithdraw();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TMoneyListFilter Filter(int block) const;

  std::unique_ptr<Ui::TAccountRecharges> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  TMoneyOpeners openers_;
  // Raised by every load: only the latest reply is shown.
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
