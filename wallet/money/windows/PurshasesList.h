// "Purshases": the account's purchases by purchase date and, when asked, by
// market day, paged; "New" opens the market.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/money/MoneyLists.h"
#include "wallet/money/windows/MoneyOpeners.h"

namespace Ui {
class TPurshasesList;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

class TPurshasesList final : public QDialog {
  Q_OBJECT

 public:
  explicit TPurshasesList(QWidget* parent = nullptr);
  ~TPurshasesList() override;

  // Both periods: `today` to `today`.
  void SetToday(const QDate& today);
  void SetOpeners(TMoneyOpeners openers) { openers_ = std::move(openers); }

  Ui::TPurshasesList& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);
  void New();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TMoneyListFilter Filter(int block) const;

  std::unique_ptr<Ui::TPurshasesList> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  TPeriodEdits* market_;
  core::windows::TBusyState busy_;
  TMoneyOpeners openers_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
