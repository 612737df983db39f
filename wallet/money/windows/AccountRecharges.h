// "Recharges": the account's incomes by period, type and credit type, paged;
// from here a recharge is dialled and an agent withdrawal started.
#pragma once

#include <QDate>
#include <memory>

#include "wallet/money/windows/MoneyListWindow.h"

namespace Ui {
class TAccountRecharges;
}

namespace zr::wallet {

class TAccountRecharges final : public TMoneyListWindow {
  Q_OBJECT

 public:
  explicit TAccountRecharges(QWidget* parent = nullptr);
  ~TAccountRecharges() override;

  // What the opener sets before showing.
  void Prepare(bool BNewWithdrawVisible, bool CheckBoxNewOnly);
  // The period: 20 days before `today` to `today`.
  void SetToday(const QDate& today) { SetPeriod(today.addDays(-20), today); }

  Ui::TAccountRecharges& Form() { return *ui_; }
  void NewRecharge();
  void NewWithdraw();

 protected:
  void AddFilters(TMoneyListFilter& f) const override;
  void Showing() override;

 private:
  std::unique_ptr<Ui::TAccountRecharges> ui_;
};

}  // namespace zr::wallet
