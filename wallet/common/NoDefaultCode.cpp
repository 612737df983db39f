// The offer to set a financial code.
#include "wallet/common/NoDefaultCode.h"

#include "core/neighbours/Neighbours.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::wallet {

// Recognises the platform's answer that no financial code is set, and turns its message into a
// question whose Yes leads to the code change.
bool IsNoDefaultCode(const QString& status) {
  return status == QLatin1String(kNoDefaultCodeStatus);
}

QString NoDefaultCodeQuestion(const QString& message) {
  return message + QStringLiteral("\r\n\r\nYES to update code now...");
}

bool OfferFinancialCodeChange(const QString& message) {
  if (!core::windows::DialogProvider()->SelectAction(NoDefaultCodeQuestion(message),
                                                     QStringLiteral("Server response"), 0))
    return false;
  // Without a wallet no window opens, yet the result is still true: it reports the user's answer,
  // not a changed code.
  if (const auto& wallet = core::neighbours::Neighbours().Wallet)
    wallet->ShowChangePassword(core::neighbours::TPasswordTab::Financial);
  return true;
}

}  // namespace zr::wallet
