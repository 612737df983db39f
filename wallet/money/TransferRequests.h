// The transfer to another account: its input checks, its 32 slots and the
// typed request.
#pragma once

#include <QString>
#include <QStringList>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kTransferCommand = "ACCOUNT_TRANSFER_FINAL";

struct TTransfer {
  QString ReceiverName;
  qint64 ReceiverID = 0;  // 0 when none was picked
  QString Amount;         // as typed: the platform judges it
  QString CurrencyItem;
  QString FingerPrint;
  QString Code;
  QString CreditTypeID;
};
QStringList TransferSlots(const core::TSessionIdentity& session, const TTransfer& transfer);

// Why a transfer does not go, checked in the window's order.
enum class TTransferStop {
  None,
  NoTransferPrivilege,  // "You have no privileges for this operation..."
  Silent,               // no amount, amount "0" or code "0"
  NoCurrency,           // "Select a currency."
  NoWithdrawPrivilege,  // the same privileges message
};
TTransferStop CheckTransfer(const core::TSessionPrivileges& privileges, const TTransfer& transfer);

// Failures are logged (the command and why, never the slots) and returned.
core::RequestResult RequestTransfer(core::TServerObject& server,
                                    const core::TSessionIdentity& session,
                                    const TTransfer& transfer);

}  // namespace zr::wallet
