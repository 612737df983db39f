// The withdrawal requests.
#include "wallet/money/WithdrawRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {

// Lists an account's users and sends two kinds of withdrawal. ReadAccountUsers turns the users
// reply into records, and AccountUserItem makes the text of one. Cash and operator withdrawals
// share a command but differ in slot count and layout. An operator withdrawal has to go through
// CheckOperatorWithdraw beforehand, since the request sends without checking.
QStringList AccountUsersSlots(qint64 AccountID) {
  QStringList s = MoneySlots(7);
  s[0] = QString::number(AccountID);
  s[1] = QStringLiteral("1");
  return s;
}

std::optional<std::vector<TAccountUser>> ReadAccountUsers(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  // Column 4 is skipped, so column 5, the user ID, arrives as Columns[3]. An ID that is no number
  // becomes 0 and the user is kept.
  const apps::TPagedReply group = apps::ReadColumnGroup(*result, 0, {1, 2, 3, 5});
  std::vector<TAccountUser> users;
  for (int i = 0; i < group.Rows; ++i)
    users.push_back({group.Columns[0][i], group.Columns[1][i], group.Columns[2][i],
                     core::SlotToInt64(group.Columns[3][i]).value_or(0)});
  return users;
}

QString AccountUserItem(const TAccountUser& u) {
  // One arg call fills the three places together, so a %1 inside a login or name is not taken for
  // a place marker.
  return QStringLiteral("[%1] %2 %3").arg(u.Login, u.Surnames, u.GivenNames);
}

// The customer is in slots 0 and 1 and the session's account in 7 and 3, while an operator
// withdrawal has the session's account in 0 and 1. Slots 2 and 8 name the signatory, 12 and 13 the
// signed-in user.
QStringList CashWithdrawSlots(const core::TSessionIdentity& session, const TCashWithdraw& w) {
  QStringList s = MoneySlots(15);
  s[0] = QString::number(w.CustomerID);
  s[1] = w.CustomerName;
  s[2] = w.Signatory.Login;
  s[3] = session.AccountName;
  s[4] = w.Amount;
  s[5] = w.Currency;
  s[6] = w.FingerPrint;
  s[7] = QString::number(session.AccountID);
  s[8] = QString::number(w.Signatory.UserID);
  s[9] = s[10] = QStringLiteral("0");
  s[11] = QStringLiteral("1");
  s[12] = session.UserLogin;
  s[13] = QString::number(session.UserID);
  return s;
}

QStringList OperatorWithdrawSlots(const core::TSessionIdentity& session,
                                  const TOperatorWithdraw& w) {
  QStringList s = MoneySlots(32);
  s[0] = QString::number(session.AccountID);
  s[1] = session.AccountName;
  s[2] = session.UserLogin;
  s[3] = w.OperatorName;
  s[4] = w.Amount;
  s[5] = w.OperatorCurrency;
  // A fixed text takes the slot that holds the fingerprint in a cash withdrawal.
  s[6] = QStringLiteral("***");
  s[7] = w.OperatorID;
  s[8] = QString::number(session.UserID);
  s[9] = s[10] = s[14] = QStringLiteral("0");
  s[11] = QStringLiteral("1");
  s[12] = session.UserLogin;
  s[13] = QString::number(session.UserID);
  s[24] = w.Code;
  s[25] = w.Phone;
  // The operator ID is sent twice, here and in slot 7, so both have to change together.
  s[26] = w.OperatorID;
  return s;
}

TOperatorWithdrawStop CheckOperatorWithdraw(const core::TSessionPrivileges& privileges,
                                            const TOperatorWithdraw& w) {
  // An empty phone stops here, before the length check could call it BadPhone. An empty code
  // passes this test and ends as BadCode with size 0, while code 0 stops silently.
  if (w.Amount.isEmpty() || w.Amount == QLatin1String("0") || w.Code == QLatin1String("0") ||
      w.Phone.isEmpty() || w.OperatorID.isEmpty())
    return TOperatorWithdrawStop::Silent;
  // Characters are counted, not digits. AlertPhoneTail gives at most 8, so a shorter alert number
  // taken over unchanged ends here.
  if (w.Phone.size() != 8) return TOperatorWithdrawStop::BadPhone;
  if (w.Code.size() != 5) return TOperatorWithdrawStop::BadCode;
  if (!core::PrivilegeGranted(privileges, &core::TPrivilegeSet::CanWithDraw))
    return TOperatorWithdrawStop::NoPrivilege;
  // The number is just tested; slot 4 still carries the amount as text.
  if (!core::services::StrToFloatZR(w.Amount)) return TOperatorWithdrawStop::BadAmount;
  return TOperatorWithdrawStop::None;
}

QString OperatorWithdrawQuestion(const QString& formattedAmount, const QString& phone) {
  return QStringLiteral("Do you confirm the withdrawal of [%1] to phone number [%2]?")
      .arg(formattedAmount, phone);
}

core::RequestResult RequestAccountUsers(core::TServerObject& server, qint64 AccountID) {
  return core::SendLogged(server, kMoneyCategory, kAccountUsersCommand,
                          AccountUsersSlots(AccountID));
}

core::RequestResult RequestCashWithdraw(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TCashWithdraw& w) {
  return core::SendLogged(server, kMoneyCategory, kWithdrawCommand, CashWithdrawSlots(session, w));
}

// Goes out under the same command as a cash withdrawal, with 32 slots against 15.
core::RequestResult RequestOperatorWithdraw(core::TServerObject& server,
                                            const core::TSessionIdentity& session,
                                            const TOperatorWithdraw& w) {
  return core::SendLogged(server, kMoneyCategory, kWithdrawCommand,
                          OperatorWithdrawSlots(session, w));
}

}  // namespace zr::wallet
