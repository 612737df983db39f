// The transfer request.
#include "wallet/money/TransferRequests.h"

#include "core/request/LoggedRequest.h"
#include "wallet/common/CreditTypes.h"
#include "wallet/common/PrivilegePairs.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {

// Checks a transfer and sends it. CheckTransfer answers with the first reason to stop;
// RequestTransfer builds the slots and sends them without checking, so the caller has to check
// first. The sender comes from the session, the receiver from the transfer.
QStringList TransferSlots(const core::TSessionIdentity& session, const TTransfer& t) {
  QStringList s = MoneySlots(32);
  s[0] = QString::number(session.AccountID);
  s[1] = session.AccountName;
  s[2] = session.UserLogin;
  s[3] = t.ReceiverName;
  s[4] = t.Amount;
  s[5] = CurrencyCode(t.CurrencyItem);
  s[6] = t.FingerPrint;
  // This is 0 when no receiver was picked, leaving just the name in slot 3.
  s[7] = QString::number(t.ReceiverID);
  s[8] = QString::number(session.UserID);
  s[9] = QStringLiteral("1");
  s[10] = s[11] = s[14] = s[26] = QStringLiteral("0");
  s[24] = t.Code;
  s[27] = t.CreditTypeID;
  return s;
}

TTransferStop CheckTransfer(const core::TSessionPrivileges& privileges, const TTransfer& t) {
  if (!core::PrivilegeGranted(privileges, &core::TPrivilegeSet::CanTransfer))
    return TTransferStop::NoTransferPrivilege;
  // Texts are compared, so 0 stops here while 0.00 goes on to the platform.
  if (t.Amount.isEmpty() || t.Amount == QLatin1String("0") || t.Code == QLatin1String("0"))
    return TTransferStop::Silent;
  if (t.CurrencyItem.isEmpty()) return TTransferStop::NoCurrency;
  // Asked after the input checks, so an empty amount stops silently even when this privilege is
  // missing.
  if (!core::PrivilegeGranted(privileges, &core::TPrivilegeSet::CanWithDraw))
    return TTransferStop::NoWithdrawPrivilege;
  return TTransferStop::None;
}

core::RequestResult RequestTransfer(core::TServerObject& server,
                                    const core::TSessionIdentity& session,
                                    const TTransfer& transfer) {
  return core::SendLogged(server, kMoneyCategory, kTransferCommand,
                          TransferSlots(session, transfer));
}

}  // namespace zr::wallet
