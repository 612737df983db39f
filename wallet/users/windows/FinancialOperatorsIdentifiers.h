// "Operators Identifiers": the account's identifier at each financial
// operator, one row each; a row saves and removes itself.
#pragma once

#include <QDialog>
#include <QFrame>
#include <memory>
#include <vector>

#include "apps/common/PaymentOperators.h"
#include "core/windows/BusyState.h"
#include "wallet/users/OperatorIdentifierRequests.h"

namespace Ui {
class TFinancialOperatorsIdentifiers;
class TDataRepeaterOP;
}  // namespace Ui

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::wallet {

struct TOperationOutcome;

// One identifier row with its own busy state: its save and its removal
// block each other, other rows stay free.
class TDataRepeaterOP final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterOP(int DisplayIndex, const TOperatorIdentifier& row, QWidget* parent = nullptr);
  ~TDataRepeaterOP() override;

  Ui::TDataRepeaterOP& Form() { return *ui_; }
  qint64 NEng() const { return neng_; }
  bool Busy() const { return busy_.Busy(); }
  void SaveThreaded();
  void RemoveThreaded();

 private:
  void Answered(bool removal, const TOperationOutcome& outcome);

  std::unique_ptr<Ui::TDataRepeaterOP> ui_;
  core::windows::TBusyState busy_;
  int displayIndex_ = 0;
  qint64 neng_ = 0;
};

class TFinancialOperatorsIdentifiers final : public QDialog {
  Q_OBJECT

 public:
  explicit TFinancialOperatorsIdentifiers(QWidget* parent = nullptr);
  ~TFinancialOperatorsIdentifiers() override;

  Ui::TFinancialOperatorsIdentifiers& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<TDataRepeaterOP*>& Rows() const { return rows_; }

  void ActionLoadOperators();
  void ActionLoadIdentifiers();
  void ActionAddOperator();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ClearRows();
  void DisPlay2(const TOperatorIdentifiers& list);
  void ApplyOperators(apps::TPaymentOperators operators);

  std::unique_ptr<Ui::TFinancialOperatorsIdentifiers> ui_;
  core::windows::TBusyState busy_;
  core::windows::TFormButtons* blocks_ = nullptr;
  apps::TPaymentOperators operators_;
  std::vector<TDataRepeaterOP*> rows_;
  int block_ = -1;
};

}  // namespace zr::wallet
