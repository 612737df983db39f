// The page's market interface over the shared market window.
#include "social/page/windows/SharedMarketPage.h"

#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"

namespace zr::social::page {
namespace {

// Passes each call of the page's market interface on to the one market window the program shares.
// The window is fetched anew from TMarketWindows on each call and no pointer is kept, so the
// adapter has no state.
class TSharedMarketPage final : public IPageMarket {
 public:
  bool Visible() const override { return Shared().isVisible(); }
  void Show() override { Shared().show(); }
  void Close() override { Shared().close(); }
  void SearchAndShow(const QString& text) override { Shared().SearchAndShow(text); }
  QWidget* BasketPanel() override { return Shared().BasketPanel(); }
  QWidget* LayoutForm() override { return Shared().LayoutForm(); }

 private:
  static ::zr::market::TMarket& Shared() { return ::zr::market::TMarketWindows::Market(); }
};

}  // namespace

IPageMarket& SharedMarketPage() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  static TSharedMarketPage page;
  return page;
}

}  // namespace zr::social::page
