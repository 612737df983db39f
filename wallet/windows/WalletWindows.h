// The wallet's window entries for the client core: the windows built so far
// open here, each made on first use and kept; the others go through the
// stand-ins until they land.
#pragma once

#include <memory>

#include "core/neighbours/IWalletWindows.h"
#include "wallet/account/windows/NewAccount.h"

namespace zr::wallet {

// Declarations are enough here because the class only holds these windows through std::unique_ptr
// and returns them by reference. TNewAccount is absent from the list because its header is
// included above.
class TChangePassword;
class TGetCode;
class TAccountBalance;
class TAccountRecharges;
class TAccountTransfers;
class TPurshasesList;
class TAccountBillsPayments;
class TPublishedBills;
class TACCountCreditCardRecharge;
class TAccountPrivAndAlerts;
class TAccountsUsersForm;
class TAccountUsersList;
class TAccountSettingsDetails;
class TFinancialOperatorsIdentifiers;
class TSettlementSettings;

// Cannot be copied, because of the std::unique_ptr members, and has no implicit move, because the
// destructor is declared; share it by reference or pointer.
class TWalletWindows final : public core::neighbours::IWalletWindows {
 public:
  // `fallback` opens the windows not built yet.
  // `signIn` signs a newly registered account in.
  explicit TWalletWindows(std::shared_ptr<core::neighbours::IWalletWindows> fallback,
                          TSignInHook signIn = {});
  // Must be defined where all the window types are complete, since destroying the std::unique_ptr
  // members deletes them. Defaulting it here would not compile against the forward declarations.
  ~TWalletWindows() override;

  core::records::TAllResultType LoadForm(qint64 AccountID, int CreateTypeOnly,
                                         qint64 UserID) override;
  void ShowList(core::neighbours::TWalletList list) override;
  void ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) override;
  void PrepareBillsSettled(bool CheckBoxNewOnly) override;
  void LoadBillsSettlementsView(bool CheckBoxNewOnly) override;
  void ShowChangePassword(core::neighbours::TPasswordTab tab) override;
  bool LoadAccountBasicInfosAdditional(qint64 AccountID) override;
  // UserID is text here but a qint64 in LoadForm, so a caller holding the number has to convert it
  // first.
  bool LoadUserInfos(const QString& UserID) override;
  void AccountUsersListLoad() override;
  void LoadAccountPrivAlertsInfos(qint64 AccountID) override;
  void ShowSettlementSettings() override;
  void ShowFinancialOperatorsIdentifiers() override;

  // The windows, made on first use.
  TChangePassword& ChangePassword();
  // Like the other accessors, returns a reference while ownership stays with the matching
  // std::unique_ptr below, so callers must not delete the window or keep the reference beyond this
  // object's life.
  TGetCode& GetCode();
  TAccountBalance& AccountBalance();
  TAccountRecharges& AccountRecharges();
  TAccountTransfers& AccountTransfers();
  TPurshasesList& PurshasesList();
  TAccountBillsPayments& AccountBillsPayments();
  TPublishedBills& PublishedBills();
  // The lists' "Credit Card" buttons open it.
  TACCountCreditCardRecharge& CreditCardRecharge();
  TAccountPrivAndAlerts& AccountPrivAndAlerts();
  TAccountsUsersForm& AccountsUsersForm();
  TAccountUsersList& AccountUsersList();
  TNewAccount& NewAccount();
  TAccountSettingsDetails& AccountSettingsDetails();
  TFinancialOperatorsIdentifiers& FinancialOperatorsIdentifiers();
  TSettlementSettings& SettlementSettings();

 private:
  // Shared ownership keeps the fallback alive as long as this object. Being declared first, it is
  // destroyed last, after all the windows.
  std::shared_ptr<core::neighbours::IWalletWindows> fallback_;
  // Null until the window is first needed, as are the other window pointers.
  std::unique_ptr<TChangePassword> changePassword_;
  std::unique_ptr<TGetCode> getCode_;
  std::unique_ptr<TAccountBalance> balance_;
  std::unique_ptr<TAccountRecharges> recharges_;
  std::unique_ptr<TAccountTransfers> transfers_;
  std::unique_ptr<TPurshasesList> purchases_;
  std::unique_ptr<TAccountBillsPayments> billsPayments_;
  std::unique_ptr<TPublishedBills> publishedBills_;
  std::unique_ptr<TACCountCreditCardRecharge> cardRecharge_;
  std::unique_ptr<TAccountPrivAndAlerts> privAndAlerts_;
  std::unique_ptr<TAccountsUsersForm> usersForm_;
  std::unique_ptr<TAccountUsersList> usersList_;
  // Declared before newAccount_, so it is destroyed after that window; the windows declared above
  // it outlive it.
  TSignInHook signIn_;
  std::unique_ptr<TNewAccount> newAccount_;
  std::unique_ptr<TAccountSettingsDetails> accountDetails_;
  std::unique_ptr<TFinancialOperatorsIdentifiers> operatorIdentifiers_;
  std::unique_ptr<TSettlementSettings> settlementSettings_;
};

}  // namespace zr::wallet
