// "Products Sales": the sales of the seller's products, filtered by
// purchase and market dates, publication and product, paged; leads to the
// published products and the SMS settings.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TProductsSales;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {
class TPeriodEdits;
}

namespace zr::market {

struct TSellerChoices;

class TProductsSales final : public QDialog {
  Q_OBJECT

 public:
  // `ShowPublished` opens the published products list ("Monitor").
  explicit TProductsSales(std::function<void()> ShowPublished = {}, QWidget* parent = nullptr);
  ~TProductsSales() override;

  // The four date edits: today minus 20 days to today.
  void SetToday(const QDate& today);

  Ui::TProductsSales& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad(int block);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowChoices(const TSellerChoices& choices);

  std::unique_ptr<Ui::TProductsSales> ui_;
  std::function<void()> showPublished_;
  apps::TPagedGrid* grid_;
  wallet::TPeriodEdits* purchase_;
  wallet::TPeriodEdits* market_;
  core::windows::TBusyState busy_;
  QStringList pubIDs_, productIDs_;
  quint64 generation_ = 0;
};

}  // namespace zr::market
