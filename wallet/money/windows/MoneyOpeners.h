// The windows the money lists start: each returns the opened window's
// Validated flag where the list reloads on it. Tests replace them.
#pragma once

#include <QString>
#include <functional>

namespace zr::wallet {

struct TMoneyOpeners {
  std::function<bool()> NewTransfer;         // TNewAccountTransfes.DoTransfer
  std::function<bool(int)> NewWithdraw;      // TNewWithdraw.LoadWithdrawInfos
  std::function<bool()> OperatorWithdraw;    // TZROperatorWithdraw.OpenWithdrawZR
  std::function<bool()> CodeRecharge;        // TNewRechargeCode.DoCodeRecharge
  std::function<void(const QString&)> Dial;  // a fresh USSD terminal, modal, dialling
  std::function<bool()> Market;              // the shared market, modal
};

// Each press makes its window and shows it modally.
TMoneyOpeners DefaultMoneyOpeners();

// The recharge menu the "New Recharge" terminal dials.
inline constexpr auto kRechargeMenuCode = "*141*22#";

}  // namespace zr::wallet
