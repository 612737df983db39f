// "Currency Exchange List": the account's currency exchanges between two
// currencies over a period. It opens only once a load answered.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/ExchangeRequests.h"

namespace Ui {
class TCurrencyExchangeList;
class TCurrencyExchange;
}  // namespace Ui

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;
template <class Form>
class TListDialog;

class TCurrencyExchangeList final : public QDialog {
  Q_OBJECT

 public:
  explicit TCurrencyExchangeList(QWidget* parent = nullptr);
  ~TCurrencyExchangeList() override;

  void SetToday(const QDate& today);
  Ui::TCurrencyExchangeList& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  // Loads; a load that answered shows the window modally unless it shows.
  void ActionLoad();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Loaded(TListOutcome outcome);

  std::unique_ptr<Ui::TCurrencyExchangeList> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  std::unique_ptr<TListDialog<Ui::TCurrencyExchange>> exchange_;
};

}  // namespace zr::wallet
