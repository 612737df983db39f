// "SMS Money List": the account's SMS-money transfers, paged. It opens only
// once a load answered.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/ExchangeRequests.h"

namespace Ui {
class TAccountSMSMoney;
class TNewSMSMoney;
}  // namespace Ui

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;
template <class Form>
class TListDialog;

class TAccountSMSMoney final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountSMSMoney(QWidget* parent = nullptr);
  ~TAccountSMSMoney() override;

  void SetToday(const QDate& today);
  Ui::TAccountSMSMoney& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  // A page; one that answered shows the window modally unless it shows.
  void ActionLoad(int block);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillLists();
  void Loaded(TListOutcome outcome);

  std::unique_ptr<Ui::TAccountSMSMoney> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  std::unique_ptr<TListDialog<Ui::TNewSMSMoney>> transfer_;
};

}  // namespace zr::wallet
