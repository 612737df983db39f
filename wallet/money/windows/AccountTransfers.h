// "Transfers": the account's transfers by period and user, paged; "New
// Transfer" starts one.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/money/MoneyLists.h"
#include "wallet/money/windows/MoneyOpeners.h"

namespace Ui {
class TAccountTransfers;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

class TAccountTransfers final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountTransfers(QWidget* parent = nullptr);
  ~TAccountTransfers() override;

  void SetToday(const QDate& today);
  void SetOpeners(TMoneyOpeners openers) { openers_ = std::move(openers); }

  Ui::TAccountTransfers& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void NewTransfer();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillUsers();
  TMoneyListFilter Filter(int block) const;

  std::unique_ptr<Ui::TAccountTransfers> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  TMoneyOpeners openers_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
