// The shared bill windows: made on first use, kept until released, so a
// window opened from two lists is the same window.
#include "wallet/bills/windows/BillWindows.h"

#include <memory>

#include "apps/alerts/windows/SMSSettings.h"
#include "wallet/bills/windows/AccountBillsSettled.h"
#include "wallet/bills/windows/BillPay.h"
#include "wallet/bills/windows/BillPayDirect.h"
#include "wallet/bills/windows/SearchBill.h"

namespace zr::wallet {
namespace {

// Keeps at most one of each bill window in a function-local static and hands out functions that
// open them. The openers look their window up at the moment they are called, so creating them
// builds no window, and they still work after a release by making a new one. A reference obtained
// from BillsSettled is valid only until ReleaseBillWindows.
struct TBillWindowSet {
  std::unique_ptr<TBillPay> BillPay;
  std::unique_ptr<TBillPayDirect> BillPayDirect;
  std::unique_ptr<TSearchBill> SearchBill;
  std::unique_ptr<TAccountBillsSettled> Settled;
};

TBillWindowSet& Windows() {
  static TBillWindowSet windows;
  return windows;
}

template <class Window>
Window& Made(std::unique_ptr<Window>& window) {
  if (!window) window = std::make_unique<Window>();
  return *window;
}

}  // namespace

TBillOpeners DefaultBillOpeners() {
  TBillOpeners openers;
  openers.PayBill = [](qint64 BillID) { return Made(Windows().BillPay).LoadBillInfos(BillID); };
  openers.PayDirect = [] { Made(Windows().BillPayDirect).PayBill(); };
  openers.SearchBill = [] { Made(Windows().SearchBill).exec(); };
  openers.Settlements = [](bool NewOnly) {
    TAccountBillsSettled& settled = Made(Windows().Settled);
    // Set before the call below, which shows the window modally and returns only after it closes.
    settled.SetNewOnly(NewOnly);
    settled.LoadBillsSettlementsView();
  };
  openers.SMSSettings = [] { apps::alerts::ShowSMSSettings(); };
  return openers;
}

TAccountBillsSettled& BillsSettled() {
  return Made(Windows().Settled);
}

void ReleaseBillWindows() {
  // Assigning an empty set destroys the windows and leaves null pointers, which Made takes as the
  // sign to build again.
  Windows() = {};
}

}  // namespace zr::wallet
