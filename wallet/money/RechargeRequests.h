// The recharge requests: from an operator's mobile money (15 slots) and by a
// recharge code (15 slots).
#pragma once

#include <QString>
#include <QStringList>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kRechargePlaceCommand = "ACCOUNT_RECHARGE_PLACE_REQUEST";
inline constexpr auto kRechargeCodeCommand = "ACCOUNT_RECHARGE_ZR";

struct TRechargePlace {
  qint64 AccountID = 0;
  QString Amount;  // as typed
  QString CallingCode, Phone;
  QString OperatorCurrency, OperatorID;
  QString CreditTypeID;
};
QStringList RechargePlaceSlots(const core::TSessionIdentity& session, const TRechargePlace& r);

struct TRechargeCode {
  qint64 AccountID = 0;
  QString AccountName;
  QString Code;
};
QStringList RechargeCodeSlots(const core::TSessionIdentity& session, const TRechargeCode& r);

// Failures are logged (the command and why, never the slots) and returned.
core::RequestResult RequestRechargePlace(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TRechargePlace& r);
core::RequestResult RequestRechargeCode(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TRechargeCode& r);

}  // namespace zr::wallet
