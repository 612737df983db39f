// "Bill Payment": one bill issued by another account, paid whole through a
// chosen financial operator.
#pragma once

#include <QDialog>
#include <memory>

#include "apps/common/PaymentOperators.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TBillPay;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

struct TBillInfos;

class TBillPay final : public QDialog {
  Q_OBJECT

 public:
  explicit TBillPay(QWidget* parent = nullptr);
  ~TBillPay() override;

  // Modal; true once a payment of this session's window was accepted.
  bool LoadBillInfos(qint64 BillID);
  // Everything before the modal show: the bill and the operators asked.
  void Prepare(qint64 BillID);

  Ui::TBillPay& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  void ActionPayBill();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillCurrencies();
  void ActionViewInfos();
  void ActionLoadOperator();
  void ShowBill(const TBillInfos& bill);
  void ApplyOperators(apps::TPaymentOperators operators);
  void Paid(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TBillPay> ui_;
  core::windows::TBusyState busy_;
  apps::TPaymentOperators operators_;
  qint64 billID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::wallet
