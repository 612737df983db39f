// "Purshases": the account's purchases by purchase period and, when asked,
// market period, paged; "New" opens the market.
#pragma once

#include <QDate>
#include <memory>

#include "wallet/money/windows/MoneyListWindow.h"

namespace Ui {
class TPurshasesList;
}

namespace zr::wallet {

class TPurshasesList final : public TMoneyListWindow {
  Q_OBJECT

 public:
  explicit TPurshasesList(QWidget* parent = nullptr);
  ~TPurshasesList() override;

  // Both periods: `today` to `today`.
  void SetToday(const QDate& today);

  Ui::TPurshasesList& Form() { return *ui_; }
  void New();

 protected:
  void AddFilters(TMoneyListFilter& f) const override;

 private:
  std::unique_ptr<Ui::TPurshasesList> ui_;
  TPeriodEdits* market_;
};

}  // namespace zr::wallet
