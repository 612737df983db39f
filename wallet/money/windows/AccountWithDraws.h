// "Withdraws": the account's withdrawals by period, paged; "New withdraw"
// sends money to an operator's phone.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/money/MoneyLists.h"
#include "wallet/money/windows/MoneyOpeners.h"

namespace Ui {
class TAccountWithDraws;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

class TAccountWithDraws final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountWithDraws(QWidget* parent = nullptr);
  ~TAccountWithDraws() override;

  // The period: `today` to `today`.
  void SetToday(const QDate& today);
  void SetOpeners(TMoneyOpeners openers) { openers_ = std::move(openers); }

  Ui::TAccountWithDraws& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void NewWithdraw();
  void NewCode();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TMoneyListFilter Filter(int block) const;

  std::unique_ptr<Ui::TAccountWithDraws> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  TMoneyOpeners openers_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
