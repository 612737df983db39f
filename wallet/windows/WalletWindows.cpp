// The windows behind the core's wallet entries; each lives until the entries
// end: made once and reused.
#include "wallet/windows/WalletWindows.h"

#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/GetCode.h"
#include "wallet/money/windows/ACCountCreditCardRecharge.h"
#include "wallet/money/windows/AccountBalance.h"

namespace zr::wallet {

using core::neighbours::TPasswordTab;
using core::neighbours::TWalletList;

TWalletWindows::TWalletWindows(std::shared_ptr<core::neighbours::IWalletWindows> fallback)
    : fallback_(std::move(fallback)) {}

TWalletWindows::~TWalletWindows() = default;

TChangePassword& TWalletWindows::ChangePassword() {
  if (!changePassword_) changePassword_ = std::make_unique<TChangePassword>();
  return *changePassword_;
}

TGetCode& TWalletWindows::GetCode() {
  if (!getCode_)
    getCode_ = std::make_unique<TGetCode>([this](TPasswordTab tab) { ShowChangePassword(tab); });
  return *getCode_;
}

TAccountBalance& TWalletWindows::AccountBalance() {
  if (!balance_) balance_ = std::make_unique<TAccountBalance>();
  return *balance_;
}

TACCountCreditCardRecharge& TWalletWindows::CreditCardRecharge() {
  if (!cardRecharge_) cardRecharge_ = std::make_unique<TACCountCreditCardRecharge>();
  return *cardRecharge_;
}

void TWalletWindows::ShowChangePassword(TPasswordTab tab) {
  ChangePassword().Open(tab);
}

void TWalletWindows::ShowList(TWalletList list) {
  if (list != TWalletList::AccountBalance) {
    if (fallback_) fallback_->ShowList(list);
    return;
  }
  TAccountBalance& window = AccountBalance();
  window.show();
  window.raise();
  window.activateWindow();
}

core::records::TAllResultType TWalletWindows::LoadForm(qint64 AccountID, int CreateTypeOnly,
                                                       qint64 UserID) {
  if (!fallback_) return {};
  return fallback_->LoadForm(AccountID, CreateTypeOnly, UserID);
}

void TWalletWindows::ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) {
  if (fallback_) fallback_->ShowAccountRecharges(BNewWithdrawVisible, CheckBoxNewOnly);
}

void TWalletWindows::PrepareBillsSettled(bool CheckBoxNewOnly) {
  if (fallback_) fallback_->PrepareBillsSettled(CheckBoxNewOnly);
}

void TWalletWindows::LoadBillsSettlementsView(bool CheckBoxNewOnly) {
  if (fallback_) fallback_->LoadBillsSettlementsView(CheckBoxNewOnly);
}

bool TWalletWindows::LoadAccountBasicInfosAdditional(qint64 AccountID) {
  return fallback_ && fallback_->LoadAccountBasicInfosAdditional(AccountID);
}

bool TWalletWindows::LoadUserInfos(const QString& UserID) {
  return fallback_ && fallback_->LoadUserInfos(UserID);
}

void TWalletWindows::AccountUsersListLoad() {
  if (fallback_) fallback_->AccountUsersListLoad();
}

void TWalletWindows::LoadAccountPrivAlertsInfos(qint64 AccountID) {
  if (fallback_) fallback_->LoadAccountPrivAlertsInfos(AccountID);
}

void TWalletWindows::ShowSettlementSettings() {
  if (fallback_) fallback_->ShowSettlementSettings();
}

}  // namespace zr::wallet
