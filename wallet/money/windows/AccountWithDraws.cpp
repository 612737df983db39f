// Withdrawals list: its hidden type filter, "New withdraw" and "New Code".
#include "wallet/money/windows/AccountWithDraws.h"

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "ui_AccountWithDraws.h"

namespace zr::wallet {

TAccountWithDraws::TAccountWithDraws(QWidget* parent)
    : TMoneyListWindow({WithdrawsListColumns, RequestWithdrawsList}, parent),
      ui_(std::make_unique<Ui::TAccountWithDraws>()) {
  ui_->setupUi(this);
  WireList(0);
  connect(ui_->BNewWithdraw, &QPushButton::clicked, this, &TAccountWithDraws::NewWithdraw);
  connect(ui_->BNewCode, &QPushButton::clicked, this, &TAccountWithDraws::NewCode);
}

TAccountWithDraws::~TAccountWithDraws() = default;

void TAccountWithDraws::AddFilters(TMoneyListFilter& f) const {
  f.Type = ui_->RadioGroupType->currentIndex();
}

void TAccountWithDraws::NewWithdraw() {
  // Agents (type 2 and above) withdraw for customers from the recharges list.
  if (core::Login().Identity.Get().AccountType >= 2) return;
  openers_.OperatorWithdraw();
}

void TAccountWithDraws::NewCode() {
  if (openers_.CodeRecharge()) grid_->FirstLoad();
}

}  // namespace zr::wallet
