// Money window messages.
#include "wallet/common/MoneyMessages.h"

#include "core/windows/logic/DialogProvider.h"

namespace zr::wallet {

// Both calls end in the dialog provider's message box and differ in the fourth argument: 0 here,
// 120 seconds for a paid message, whose title is fixed.
void Tell(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

void TellPaid(const QString& text) {
  constexpr int kCountdownSeconds = 120;
  core::windows::DialogProvider()->ShowMessage(text, QStringLiteral("Server response"), 0,
                                               kCountdownSeconds, -1);
}

}  // namespace zr::wallet
