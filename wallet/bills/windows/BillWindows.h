// The windows the bill windows open of each other, each made on first use
// and kept for the session, and what tests replace.
#pragma once

#include <QtGlobal>
#include <functional>

namespace zr::wallet {

struct TBillOpeners {
  std::function<bool(qint64 BillID)> PayBill;     // TBillPay.LoadBillInfos
  std::function<void()> PayDirect;                // TBillPayDirect.PayBill
  std::function<void()> SearchBill;               // TSearchBill, modal
  std::function<void(bool NewOnly)> Settlements;  // TAccountBillsSettled, modal
  std::function<void()> SMSSettings;
};

class TAccountBillsSettled;

// The shared windows; they live until ReleaseBillWindows.
TBillOpeners DefaultBillOpeners();
TAccountBillsSettled& BillsSettled();
void ReleaseBillWindows();

}  // namespace zr::wallet
