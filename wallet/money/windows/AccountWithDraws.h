// "Withdraws": the account's withdrawals by period, paged; "New withdraw"
// sends money to an operator's phone.
#pragma once

#include <QDate>
#include <memory>

#include "wallet/money/windows/MoneyListWindow.h"

namespace Ui {
class TAccountWithDraws;
}

namespace zr::wallet {

class TAccountWithDraws final : public TMoneyListWindow {
  Q_OBJECT

 public:
  explicit TAccountWithDraws(QWidget* parent = nullptr);
  ~TAccountWithDraws() override;

  // The period: `today` to `today`.
  void SetToday(const QDate& today) { SetPeriod(today, today); }

  Ui::TAccountWithDraws& Form() { return *ui_; }
  void NewWithdraw();
  void NewCode();

 protected:
  void AddFilters(TMoneyListFilter& f) const override;

 private:
  std::unique_ptr<Ui::TAccountWithDraws> ui_;
};

}  // namespace zr::wallet
