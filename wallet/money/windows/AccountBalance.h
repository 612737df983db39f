// The "Balances" window: the account's balances per currency and credit
// type, loaded on every showing and by "Load".
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/BusyState.h"

namespace Ui {
class TAccountBalance;
}

namespace zr::wallet {

struct TBalanceRow;

class TAccountBalance final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountBalance(QWidget* parent = nullptr);
  ~TAccountBalance() override;

  Ui::TAccountBalance& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionLoad();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillCurrencies();
  void Display(const std::vector<TBalanceRow>& rows);

  std::unique_ptr<Ui::TAccountBalance> ui_;
  core::windows::TBusyState busy_;
  // Raised by every load: only the latest reply is shown.
  quint64 generation_ = 0;
};

}  // namespace zr::wallet
