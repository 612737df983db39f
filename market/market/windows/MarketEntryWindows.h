// The market's entries for the rest of the program: the shared market, a
// temporary market for one search, and the buying windows behind its rows.
#pragma once

#include <QString>

#include "wallet/neighbours/MarketWindow.h"

namespace zr::market {

class TMarket;

class TMarketWindows final : public wallet::neighbours::IMarketWindow {
 public:
  // The market made on first use and kept for the run.
  static TMarket& Market();
  // The shared market, modal; its Validated flag.
  bool ShowMarket() override;
  // A market of its own for one search, shown modally and freed.
  static void SearchInTemporaryMarket(const QString& text);
  // Every market's rows buy through the shared purchase-type dialog and buy
  // window and open the shared basket.
  static void InstallBuyingWindows();
};

}  // namespace zr::market
