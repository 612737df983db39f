// What the wallet's lists open of the market: the purchases list's "New"
// shows the shared market modally. The market registers it at start-up.
#pragma once

#include <memory>

namespace zr::wallet::neighbours {

class IMarketWindow {
 public:
  virtual ~IMarketWindow() = default;
  // Shows the shared market modally; its Validated flag.
  virtual bool ShowMarket() = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IMarketWindow> MarketWindow();
void SetMarketWindow(std::shared_ptr<IMarketWindow> window);

}  // namespace zr::wallet::neighbours
