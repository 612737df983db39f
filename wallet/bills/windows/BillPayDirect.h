// "Bill Direct payment": a bill paid straight to a bill operator known to
// the platform, with the customer details that operator asks for.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "apps/common/PaymentOperators.h"
#include "core/windows/BusyState.h"
#include "wallet/bills/BillRequests.h"

namespace Ui {
class TBillPayDirect;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TBillPayDirect final : public QDialog {
  Q_OBJECT

 public:
  explicit TBillPayDirect(QWidget* parent = nullptr);
  ~TBillPayDirect() override;

  // Modal; true once a direct payment of this window was accepted.
  bool PayBill();
  // Everything before the modal show: both operator lists asked, the inputs
  // emptied and the customer set to the account.
  void Prepare();
  void SetToday(const QDate& today) { today_ = today; }

  Ui::TBillPayDirect& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // The bill the platform made for the last accepted payment.
  qint64 BillID() const { return billID_; }
  void ActionPayBill();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillCurrencies();
  void ActionLoadBillsOperators();
  void ActionLoadFinancialOperator();
  void ApplyBillOperators(TBillOperators operators);
  void BillOperatorChanged(int index);
  void Paid(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TBillPayDirect> ui_;
  core::windows::TBusyState busy_;
  TBillOperators billOperators_;
  apps::TPaymentOperators operators_;
  QDate today_;
  qint64 billID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::wallet
