// The "Account Recharge" window: a recharge asked from a mobile-money
// operator, or made with a recharge code.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "apps/common/PaymentOperators.h"
#include "core/windows/BusyState.h"
#include "wallet/common/CreditTypes.h"

namespace Ui {
class TNewRechargeCode;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TNewRechargeCode final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewRechargeCode(QWidget* parent = nullptr);
  ~TNewRechargeCode() override;

  // Modal; true when the platform accepted a recharge of this opening.
  bool DoCodeRecharge();
  // Everything before the modal show: the account, the phone and calling
  // codes filled, operators and credit types asked.
  void Prepare();

  Ui::TNewRechargeCode& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  void ActionPlaceRechargeRequest();
  void ActionDoRechargeCode();

 protected:
  void done(int result) override;

 private:
  void ActionInit();
  void ActionLoadOperators();
  void ActionLoadCreditTypes();
  template <class Work>
  void Send(Work work);
  void Recharged(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TNewRechargeCode> ui_;
  core::windows::TBusyState busy_;
  apps::TPaymentOperators operators_;
  TCreditTypes creditTypes_;
  qint64 accountID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::wallet
