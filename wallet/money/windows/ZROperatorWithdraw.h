// The "New withdraw" window: money sent to a phone at a financial operator,
// protected by the financial code and a confirmation.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "apps/common/PaymentOperators.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TZROperatorWithdraw;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TZROperatorWithdraw final : public QDialog {
  Q_OBJECT

 public:
  explicit TZROperatorWithdraw(QWidget* parent = nullptr);
  ~TZROperatorWithdraw() override;

  // Modal; true once the platform accepted a withdrawal.
  bool OpenWithdrawZR();
  // Everything before the modal show: inputs emptied, the phone prefilled,
  // the operators asked.
  void Prepare();

  Ui::TZROperatorWithdraw& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  void ActionDoWithdraw();

 protected:
  void done(int result) override;

 private:
  void ActionLoadOperators();
  void ApplyOperators(apps::TPaymentOperators operators);
  bool Confirmed(const QString& amount, const QString& phone);
  void Withdrawn(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TZROperatorWithdraw> ui_;
  core::windows::TBusyState busy_;
  apps::TPaymentOperators operators_;
  bool validated_ = false;
};

}  // namespace zr::wallet
