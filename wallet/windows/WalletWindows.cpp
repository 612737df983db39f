// The windows behind the core's wallet entries; each lives until the entries
// end: made once and reused.
#include "wallet/windows/WalletWindows.h"

#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/GetCode.h"
#include "wallet/money/windows/AccountBalance.h"
#include "wallet/users/windows/AccountPrivAndAlerts.h"
#include "wallet/users/windows/AccountUsersList.h"
#include "wallet/users/windows/AccountsUsersForm.h"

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

TAccountPrivAndAlerts& TWalletWindows::AccountPrivAndAlerts() {
  if (!privAndAlerts_) privAndAlerts_ = std::make_unique<TAccountPrivAndAlerts>();
  return *privAndAlerts_;
}

TAccountsUsersForm& TWalletWindows::AccountsUsersForm() {
  if (!usersForm_) usersForm_ = std::make_unique<TAccountsUsersForm>();
  return *usersForm_;
}

TAccountUsersList& TWalletWindows::AccountUsersList() {
  if (!usersList_)
    usersList_ = std::make_unique<TAccountUsersList>(
        [this](const QString& id) { return AccountsUsersForm().LoadUserInfos(id); });
  return *usersList_;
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
  return AccountsUsersForm().LoadUserInfos(UserID);
}

void TWalletWindows::AccountUsersListLoad() {
  AccountUsersList().ActionLoad();
}

void TWalletWindows::LoadAccountPrivAlertsInfos(qint64 AccountID) {
  AccountPrivAndAlerts().LoadAccountPrivAlertsInfos(AccountID);
}

void TWalletWindows::ShowSettlementSettings() {
  if (fallback_) fallback_->ShowSettlementSettings();
}

}  // namespace zr::wallet
