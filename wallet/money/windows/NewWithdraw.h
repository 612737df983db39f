// The agent's cash withdrawal: a customer account picked, its balances
// shown, one of its users signing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/BusyState.h"
#include "wallet/money/WithdrawRequests.h"

namespace Ui {
class TNewWithdraw;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TNewWithdraw final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewWithdraw(QWidget* parent = nullptr);
  ~TNewWithdraw() override;

  // Modal; true once the platform accepted a withdrawal (kept across openings).
  bool LoadWithdrawInfos(int WithdrawID);

  Ui::TNewWithdraw& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  void PickAccount();
  void ActionDoWithdraw();
  // The grid row's currency and its balance as the platform wrote it.
  void TakeBalance(int row);

 protected:
  void done(int result) override;

 private:
  struct TBalances {
    QStringList Currencies, Balances;
  };
  void ActionViewInfos();
  void ShowUsers(std::vector<TAccountUser> users);
  void ShowBalances(const TBalances& balances);
  void Withdrawn(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TNewWithdraw> ui_;
  core::windows::TBusyState busy_;
  qint64 accountID_ = 0;
  std::vector<TAccountUser> users_;
  QStringList rawBalances_;
  bool validated_ = false;
};

}  // namespace zr::wallet
