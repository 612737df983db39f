// "Published bills": the bills the account issued, paged; created and edited
// in the bill editor, imported from CSV, deleted.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/BillRequests.h"
#include "wallet/bills/windows/BillWindows.h"

namespace Ui {
class TPublishedBills;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;

class TPublishedBills final : public QDialog {
  Q_OBJECT

 public:
  explicit TPublishedBills(QWidget* parent = nullptr);
  ~TPublishedBills() override;

  // The period from 20 days before `today`; the expiry period `today` only.
  void SetToday(const QDate& today);
  void SetOpeners(TBillOpeners openers) { openers_ = std::move(openers); }

  Ui::TPublishedBills& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  void ActionLoad(int block);
  void New();
  void Open();
  void ActionDeleteBill();
  void Import();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TBillListFilter Filter(int block) const;
  void Edit(qint64 BillID);
  void Deleted(const QString& status, const QString& message);

  std::unique_ptr<Ui::TPublishedBills> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  TPeriodEdits* expiry_;
  core::windows::TBusyState busy_;
  TBillOpeners openers_;
  QDate today_;
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
