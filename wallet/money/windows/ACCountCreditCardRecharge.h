// The "Recharge (Credit card)" window: the card form, with no operation
// behind its "Recharge" yet.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TACCountCreditCardRecharge;
}

namespace zr::wallet {

class TACCountCreditCardRecharge final : public QDialog {
  Q_OBJECT

 public:
  explicit TACCountCreditCardRecharge(QWidget* parent = nullptr);
  ~TACCountCreditCardRecharge() override;

  // Modal, on an empty form.
  void ShowRecharge();

  Ui::TACCountCreditCardRecharge& Form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ClearCard();

  std::unique_ptr<Ui::TACCountCreditCardRecharge> ui_;
};

}  // namespace zr::wallet
