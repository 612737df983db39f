// What the client core opens of the wallet and account-administration windows.
#pragma once

#include <QString>
#include <QtGlobal>

#include "core/records/ClientRecords.h"

namespace zr::core::neighbours {

// The registration and account-information window (TNewAccount).
class INewAccountForm {
 public:
  virtual ~INewAccountForm() = default;
  // Modal.
  virtual records::TAllResultType LoadForm(qint64 AccountID, int CreateTypeOnly, qint64 UserID) = 0;
};

// The list windows that load themselves when shown, modeless.
enum class TWalletList {
  AccountBalance,
  AccountTransfers,
  PurshasesList,
  AccountBillsPayments,
  PublishedBills,
};

// The tab TChangePassword opens on.
enum class TPasswordTab { Login, Financial };

class IWalletWindows : public INewAccountForm {
 public:
  virtual void ShowList(TWalletList list) = 0;
  // TAccountRecharges, modeless.
  virtual void ShowAccountRecharges(bool BNewWithdrawVisible, bool CheckBoxNewOnly) = 0;
  // TAccountBillsSettled made on first use with its box set, not shown.
  virtual void PrepareBillsSettled(bool CheckBoxNewOnly) = 0;
  // TAccountBillsSettled: loads and shows itself modally.
  virtual void LoadBillsSettlementsView(bool CheckBoxNewOnly) = 0;
  // TChangePassword on the tab, modal.
  virtual void ShowChangePassword(TPasswordTab tab) = 0;
  // TAccountSettingsDetails, modal; its Validated flag.
  virtual bool LoadAccountBasicInfosAdditional(qint64 AccountID) = 0;
  // TAccountsUsersForm on one user, modal; its Validated flag.
  virtual bool LoadUserInfos(const QString& UserID) = 0;
  // TAccountUsersList: loads and shows itself modally.
  virtual void AccountUsersListLoad() = 0;
  // TAccountPrivAndAlerts: loads and shows itself modally.
  virtual void LoadAccountPrivAlertsInfos(qint64 AccountID) = 0;
  // TSettlementSettings, modal.
  virtual void ShowSettlementSettings() = 0;
  // TFinancialOperatorsIdentifiers: loads and shows itself modally.
  virtual void ShowFinancialOperatorsIdentifiers() = 0;
};

}  // namespace zr::core::neighbours
