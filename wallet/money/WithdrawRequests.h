// The two withdrawals: a customer account's users, the cash withdrawal (15
// slots), the withdrawal to an operator's phone (32 slots) and its checks.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kAccountUsersCommand = "ACCOUNT_USERS_LIST";
inline constexpr auto kWithdrawCommand = "ACCOUNT_TRANSFER_NEW";

struct TAccountUser {
  QString Login, Surnames, GivenNames;
  qint64 UserID = 0;
};
// 7 slots: the customer account and "1".
QStringList AccountUsersSlots(qint64 AccountID);
std::optional<std::vector<TAccountUser>> ReadAccountUsers(const core::RequestResult& result);
// "[login] surnames given names".
QString AccountUserItem(const TAccountUser& user);

// The agent takes cash from a customer account, signed by one of its users.
struct TCashWithdraw {
  qint64 CustomerID = 0;
  QString CustomerName;
  TAccountUser Signatory;
  QString Amount;  // as typed
  QString Currency;
  QString FingerPrint;
};
QStringList CashWithdrawSlots(const core::TSessionIdentity& session, const TCashWithdraw& w);

// The account sends money to a phone at a financial operator.
struct TOperatorWithdraw {
  QString OperatorName, OperatorID, OperatorCurrency;
  QString Amount;  // as typed
  QString Phone;
  QString Code;
};
QStringList OperatorWithdrawSlots(const core::TSessionIdentity& session,
                                  const TOperatorWithdraw& w);

enum class TOperatorWithdrawStop {
  None,
  Silent,       // no amount, "0", code "0", no phone or no operator
  BadPhone,     // "Check phone number..., must be 8 digits"
  BadCode,      // "Code must be 5 digits..."
  NoPrivilege,  // "You have no privileges for this operation..."
  BadAmount,    // not a number: nothing is asked or sent
};
TOperatorWithdrawStop CheckOperatorWithdraw(const core::TSessionPrivileges& privileges,
                                            const TOperatorWithdraw& w);
// The confirmation, with the amount already formatted.
QString OperatorWithdrawQuestion(const QString& formattedAmount, const QString& phone);

// Failures are logged (the command and why, never the slots) and returned.
core::RequestResult RequestAccountUsers(core::TServerObject& server, qint64 AccountID);
core::RequestResult RequestCashWithdraw(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TCashWithdraw& w);
core::RequestResult RequestOperatorWithdraw(core::TServerObject& server,
                                            const core::TSessionIdentity& session,
                                            const TOperatorWithdraw& w);

}  // namespace zr::wallet
