// The windows behind the core's wallet entries; each lives until the entries
// end: made once and reused.
#include "wallet/windows/WalletWindows.h"

#include "core/login/Login.h"
#include "wallet/account/windows/AccountSettingsDetails.h"
#include "wallet/account/windows/ChangePassword.h"
#include "wallet/account/windows/GetCode.h"
#include "wallet/bills/windows/AccountBillsPayments.h"
#include "wallet/bills/windows/AccountBillsSettled.h"
#include "wallet/bills/windows/BillWindows.h"
#include "wallet/bills/windows/PublishedBills.h"
#include "wallet/money/windows/ACCountCreditCardRecharge.h"
#include "wallet/money/windows/AccountBalance.h"
#include "wallet/money/windows/AccountRecharges.h"
#include "wallet/money/windows/AccountTransfers.h"
#include "wallet/money/windows/PurshasesList.h"
#include "wallet/users/windows/AccountPrivAndAlerts.h"
#include "wallet/users/windows/AccountUsersList.h"
#include "wallet/users/windows/AccountsUsersForm.h"
#include "wallet/users/windows/FinancialOperatorsIdentifiers.h"
#include "wallet/users/windows/SettlementSettings.h"

namespace zr::wallet {
namespace {

// Creates wallet windows at their first request and hands out the same object afterwards, so a
// window keeps its state between openings. The entry points below fetch a window through its
// accessor, then prepare, show or load it. Windows that need a callback are built by hand in their
// accessors; those callbacks look up the other window when they run, so creating one window does
// not create the next. Windows made here have no Qt parent, which leaves the unique_ptr as their
// sole owner.
template <class Window>
Window& Made(std::unique_ptr<Window>& window) {
  if (!window) window = std::make_unique<Window>();
  return *window;
}

// Modeless: shown, or brought to the front when it already shows.
void ShowModeless(QDialog& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

using core::neighbours::TPasswordTab;
using core::neighbours::TWalletList;

TWalletWindows::TWalletWindows(std::shared_ptr<core::neighbours::IWalletWindows> fallback,
                               TSignInHook signIn)
    : fallback_(std::move(fallback)), signIn_(std::move(signIn)) {}

TWalletWindows::~TWalletWindows() {
  // Runs in the destructor body, so the bill windows are released while the members of this object
  // still exist.
  ReleaseBillWindows();
}

TChangePassword& TWalletWindows::ChangePassword() {
  if (!changePassword_) changePassword_ = std::make_unique<TChangePassword>();
  return *changePassword_;
}

TGetCode& TWalletWindows::GetCode() {
  // The callback holds this object's address, so the code window must not outlive it; as a member,
  // it does not.
  if (!getCode_)
    getCode_ = std::make_unique<TGetCode>([this](TPasswordTab tab) { ShowChangePassword(tab); });
  return *getCode_;
}

TAccountBalance& TWalletWindows::AccountBalance() {
  return Made(balance_);
}

TAccountRecharges& TWalletWindows::AccountRecharges() {
  return Made(recharges_);
}

TAccountTransfers& TWalletWindows::AccountTransfers() {
  return Made(transfers_);
}

TPurshasesList& TWalletWindows::PurshasesList() {
  return Made(purchases_);
}

TAccountBillsPayments& TWalletWindows::AccountBillsPayments() {
  return Made(billsPayments_);
}

TPublishedBills& TWalletWindows::PublishedBills() {
  return Made(publishedBills_);
}

TACCountCreditCardRecharge& TWalletWindows::CreditCardRecharge() {
  return Made(cardRecharge_);
}

TAccountPrivAndAlerts& TWalletWindows::AccountPrivAndAlerts() {
  return Made(privAndAlerts_);
}

TAccountsUsersForm& TWalletWindows::AccountsUsersForm() {
  return Made(usersForm_);
}

// The list opens a user through this callback and gets back the result of the modal form: true
// when the user was saved, false when not or when the form was already showing.
TAccountUsersList& TWalletWindows::AccountUsersList() {
  if (!usersList_)
    usersList_ = std::make_unique<TAccountUsersList>(
        [this](const QString& id) { return AccountsUsersForm().LoadUserInfos(id); });
  return *usersList_;
}

TNewAccount& TWalletWindows::NewAccount() {
  // The sign-in hook is passed on at creation, so the window keeps the one given to the
  // constructor of this object.
  if (!newAccount_) newAccount_ = std::make_unique<TNewAccount>(signIn_);
  return *newAccount_;
}

// The account ID is read when the callback runs, not when the window is made. The window is
// reused, so after another sign-in it still opens the form for the current account. The form's
// result is dropped.
TAccountSettingsDetails& TWalletWindows::AccountSettingsDetails() {
  if (!accountDetails_)
    accountDetails_ = std::make_unique<TAccountSettingsDetails>(
        [this] { LoadForm(core::Login().Identity.Get().AccountID, 1, 0); });
  return *accountDetails_;
}

TFinancialOperatorsIdentifiers& TWalletWindows::FinancialOperatorsIdentifiers() {
  return Made(operatorIdentifiers_);
}

TSettlementSettings& TWalletWindows::SettlementSettings() {
  return Made(settlementSettings_);
}

void TWalletWindows::ShowChangePassword(TPasswordTab tab) {
  ChangePassword().Open(tab);
}

void TWalletWindows::ShowList(TWalletList list) {
  // There is no default branch: a list value without a case opens nothing.
  switch (list) {
    case TWalletList::AccountBalance:
      return ShowModeless(AccountBalance());
    case TWalletList::AccountTransfers:
      return ShowModeless(AccountTransfers());
    case TWalletList::PurshasesList:
      return ShowModeless(PurshasesList());
    case TWalletList::AccountBillsPayments:
      return ShowModeless(AccountBillsPayments());
    case TWalletList::PublishedBills:
      return ShowModeless(PublishedBills());
  }
}

core::records::TAllResultType TWalletWindows::LoadForm(qint64 AccountID, int CreateTypeOnly,
                                                       qint64 UserID) {
  return NewAccount().LoadForm(AccountID, CreateTypeOnly, UserID);
}

void TWalletWindows::ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) {
  TAccountRecharges& window = AccountRecharges();
  // Prepared before it is shown, so the window comes up with both settings already applied.
  window.Prepare(BNewWithdrawVisible, CheckBoxNewOnly);
  ShowModeless(window);
}

// Sets the filter only; nothing is loaded or shown, unlike LoadBillsSettlementsView, which sets
// the same filter and then loads.
void TWalletWindows::PrepareBillsSettled(bool CheckBoxNewOnly) {
  BillsSettled().SetNewOnly(CheckBoxNewOnly);
}

void TWalletWindows::LoadBillsSettlementsView(bool CheckBoxNewOnly) {
  TAccountBillsSettled& window = BillsSettled();
  // The filter must be set before the load, or the view would be loaded with the one left from the
  // last use.
  window.SetNewOnly(CheckBoxNewOnly);
  window.LoadBillsSettlementsView();
}

bool TWalletWindows::LoadAccountBasicInfosAdditional(qint64 AccountID) {
  return AccountSettingsDetails().LoadAccountBasicInfosAdditional(AccountID);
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
  // exec blocks the caller until the window closes, unlike the modeless lists above.
  SettlementSettings().exec();
}

void TWalletWindows::ShowFinancialOperatorsIdentifiers() {
  // Each opening runs the window's showEvent, so operators and identifiers are loaded afresh
  // although the window is reused.
  FinancialOperatorsIdentifiers().exec();
}

}  // namespace zr::wallet
