// The "Service Activation" window: the prices of one line, the financial
// code and the paid activation request.
#pragma once

#include <QDialog>
#include <memory>

#include "apps/activation/ActivationRequests.h"
#include "core/records/ClientRecords.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TServicePayment;
}

namespace zr::apps {

struct TOperationReply;

class TServicePayment final : public QDialog {
  Q_OBJECT

 public:
  explicit TServicePayment(QWidget* parent = nullptr);
  ~TServicePayment() override;

  // Prepares, shows modally; ResultBoolean is Validated, which nothing sets.
  core::records::TAllResultType Activate(qint64 AccountID, qint64 SertiveID, int SertiveType);
  // Everything before the modal show: arguments stored, name, description
  // and prices emptied, both loads started.
  void Prepare(qint64 AccountID, qint64 SertiveID, int SertiveType);

  Ui::TServicePayment& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  // "Activate": one request per press, the window's values taken now.
  void ActionActivate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ActionLoadOperators();
  void ActionLoadService();
  void ApplyOperators(TPaymentOperators operators);
  void ApplyPrices(TServicePrices prices);
  void ShowPrice();
  void Activated(const TOperationReply& reply);
  void OpenFinancialCode();

  std::unique_ptr<Ui::TServicePayment> ui_;
  core::windows::TBusyState busy_;
  qint64 accountID_ = 0;
  qint64 sertiveID_ = 0;
  int sertiveType_ = 0;
  // Raised by every Prepare: a load answered for an earlier line is dropped.
  quint64 generation_ = 0;
  TPaymentOperators operators_;
  TServicePrices prices_;
  bool validated_ = false;
};

}  // namespace zr::apps
