// "Transfers": the account's transfers by period and user, paged; "New
// Transfer" starts one.
#pragma once

#include <QDate>
#include <memory>

#include "wallet/money/windows/MoneyListWindow.h"

namespace Ui {
class TAccountTransfers;
}

namespace zr::wallet {

class TAccountTransfers final : public TMoneyListWindow {
  Q_OBJECT

 public:
  explicit TAccountTransfers(QWidget* parent = nullptr);
  ~TAccountTransfers() override;

  // The period: 20 days before `today` to `today`.
  void SetToday(const QDate& today) { SetPeriod(today.addDays(-20), today); }

  Ui::TAccountTransfers& Form() { return *ui_; }
  void NewTransfer();

 protected:
  void AddFilters(TMoneyListFilter& f) const override;
  void Showing() override;

 private:
  std::unique_ptr<Ui::TAccountTransfers> ui_;
};

}  // namespace zr::wallet
