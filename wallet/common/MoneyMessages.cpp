// Money window messages.
#include "wallet/common/MoneyMessages.h"

#include "core/windows/logic/DialogProvider.h"

namespace zr::wallet {

void Tell(const QString& text, const QString& title) {
  core::windows::DialogProvider()->ShowMessage(text, title, 0, 0, -1);
}

}  // namespace zr::wallet
