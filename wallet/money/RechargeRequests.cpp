// The recharge requests.
#include "wallet/money/RechargeRequests.h"

#include "core/request/LoggedRequest.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {

// Fills the slots of two recharge requests, one from an operator's mobile money and one by code,
// and sends each under its own command. Both take the account from the request data and the user
// from the session, so the account need not be the session's.
QStringList RechargePlaceSlots(const core::TSessionIdentity& session, const TRechargePlace& r) {
  QStringList s = MoneySlots(15);
  s[0] = QString::number(r.AccountID);
  s[1] = QString::number(session.UserID);
  s[2] = r.Amount;
  // Joined without a separator: 225 and 01020304 give 22501020304.
  s[3] = r.CallingCode + r.Phone;
  s[4] = r.OperatorCurrency;
  s[5] = r.OperatorID;
  s[6] = r.CreditTypeID;
  return s;
}

// Also 15 slots, but laid out differently: the user ID is in slot 2 here and in slot 1 for the
// mobile money request. Slots 5 to 7 and 9 to 14 stay blank.
QStringList RechargeCodeSlots(const core::TSessionIdentity& session, const TRechargeCode& r) {
  QStringList s = MoneySlots(15);
  s[0] = QString::number(r.AccountID);
  s[1] = r.AccountName;
  s[2] = QString::number(session.UserID);
  s[3] = session.UserLogin;
  s[4] = r.Code;
  s[8] = QStringLiteral("3");
  return s;
}

core::RequestResult RequestRechargePlace(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TRechargePlace& r) {
  return core::SendLogged(server, kMoneyCategory, kRechargePlaceCommand,
                          RechargePlaceSlots(session, r));
}

core::RequestResult RequestRechargeCode(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TRechargeCode& r) {
  return core::SendLogged(server, kMoneyCategory, kRechargeCodeCommand,
                          RechargeCodeSlots(session, r));
}

}  // namespace zr::wallet
