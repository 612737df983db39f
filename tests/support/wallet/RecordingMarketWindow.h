// Test support: the market as the wallet's lists reach it, counting each
// showing and answering Validated from a field; installed for a test's span.
#pragma once

#include <memory>

#include "wallet/neighbours/MarketWindow.h"

namespace zr::wallet::neighbours {

class TRecordingMarketWindow final : public IMarketWindow {
 public:
  bool ShowMarket() override {
    ++shown;
    return validated;
  }

  int shown = 0;
  bool validated = false;
};

class TScopedRecordingMarketWindow final {
 public:
  explicit TScopedRecordingMarketWindow(std::shared_ptr<TRecordingMarketWindow> fake) {
    SetMarketWindow(std::move(fake));
  }
  ~TScopedRecordingMarketWindow() { SetMarketWindow({}); }
  TScopedRecordingMarketWindow(const TScopedRecordingMarketWindow&) = delete;
  TScopedRecordingMarketWindow& operator=(const TScopedRecordingMarketWindow&) = delete;
};

}  // namespace zr::wallet::neighbours
