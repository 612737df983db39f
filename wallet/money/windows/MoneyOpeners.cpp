// Default openers of the money lists.
#include "wallet/money/windows/MoneyOpeners.h"

#include <memory>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "wallet/money/windows/NewAccountTransfes.h"
#include "wallet/money/windows/NewRechargeCode.h"
#include "wallet/money/windows/NewWithdraw.h"
#include "wallet/money/windows/ZROperatorWithdraw.h"
#include "wallet/neighbours/MarketWindow.h"

namespace zr::wallet {

// Supplies the real windows behind the money lists' buttons. Most openers build a window when
// called and return its result, while Market borrows a shared one.
TMoneyOpeners DefaultMoneyOpeners() {
  TMoneyOpeners openers;
  // The temporary window lives until the whole expression ends, so its result is read before it is
  // destroyed.
  openers.NewTransfer = [] { return TNewAccountTransfes().DoTransfer(); };
  openers.NewWithdraw = [](int WithdrawID) { return TNewWithdraw().LoadWithdrawInfos(WithdrawID); };
  openers.OperatorWithdraw = [] { return TZROperatorWithdraw().OpenWithdrawZR(); };
  openers.CodeRecharge = [] { return TNewRechargeCode().DoCodeRecharge(); };
  openers.Dial = [](const QString& code) {
    apps::terminal::TPhoneUSSD terminal;
    // Both values go in before exec, which returns only when the terminal closes.
    terminal.Notifications = 0;
    terminal.USSDInit = code;
    terminal.exec();
  };
  openers.Market = [] {
    const auto market = neighbours::MarketWindow();
    // Without a market window this returns false and shows nothing.
    return market && market->ShowMarket();
  };
  return openers;
}

}  // namespace zr::wallet
