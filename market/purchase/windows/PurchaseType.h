// The purchase-type dialog: buy the product now or put it in the basket,
// on a market day.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

namespace Ui {
class TPurchaseType;
}

namespace zr::market {

class TPurchaseType final : public QDialog {
  Q_OBJECT

 public:
  explicit TPurchaseType(QWidget* parent = nullptr);
  ~TPurchaseType() override;

  // Modal: 0 cancelled, 1 "Direct Purchase", 2 "Add To Basket".
  int GetPurchaseType(const QDate& MarketDay);
  // The day chosen in the dialog.
  QDate MarketDay() const;
  Ui::TPurchaseType& Form() { return *ui_; }

 private:
  void Choose(int selection);

  std::unique_ptr<Ui::TPurchaseType> ui_;
  int selection_ = 0;
};

}  // namespace zr::market
