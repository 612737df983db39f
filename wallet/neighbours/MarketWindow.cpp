// The registered market window.
#include "wallet/neighbours/MarketWindow.h"

namespace zr::wallet::neighbours {
namespace {

// Holds the program's one market window behind a getter and a setter; the reference returned here
// lets the setter replace the stored pointer.
std::shared_ptr<IMarketWindow>& Registered() {
  static std::shared_ptr<IMarketWindow> window;
  return window;
}

}  // namespace

std::shared_ptr<IMarketWindow> MarketWindow() {
  return Registered();
}

void SetMarketWindow(std::shared_ptr<IMarketWindow> window) {
  Registered() = std::move(window);
}

}  // namespace zr::wallet::neighbours
