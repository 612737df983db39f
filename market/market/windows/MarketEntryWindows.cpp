// Market entries.
#include "market/market/windows/MarketEntryWindows.h"

#include "apps/common/windows/SharedWindow.h"
#include "market/market/windows/Market.h"
#include "market/purchase/windows/BuyProduct.h"
#include "market/purchase/windows/MarketBasket.h"
#include "market/purchase/windows/PurchaseType.h"

namespace zr::market {
namespace {

// The basket refreshes the badge of the market the user has open.
TMarketBasket& Basket() {
  // Ties the shared windows together: the basket is held here, the market and purchase dialogs
  // come from SharedWindow, and InstallBuyingWindows links them through the default hooks. The
  // QPointer turns null when the basket is destroyed, so the next call makes a new one.
  static QPointer<TMarketBasket> basket;
  if (!basket) {
    TMarketBasketHooks hooks;
    hooks.BasketChanged = [] { TMarketWindows::Market().ActionGetBasketCount(); };
    basket = new TMarketBasket(std::move(hooks));
    // Deletes the basket while the application object still exists, as widgets need. The captured
    // QPointer is null if the basket went earlier, and deleting null does nothing.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [b = basket] { delete b.data(); });
  }
  return *basket;
}

}  // namespace

TMarket& TMarketWindows::Market() {
  TMarket& market = apps::SharedWindow<TMarket>();
  TMarket::MarkShared(market);
  return market;
}

bool TMarketWindows::ShowMarket() {
  return Market().ShowModalValidated();
}

void TMarketWindows::SearchInTemporaryMarket(const QString& text) {
  TMarket market;
  // Modal, so the market on the stack lives until its window has closed.
  market.SearchAndShow(text);
}

void TMarketWindows::InstallBuyingWindows() {
  TMarketHooks hooks;
  hooks.PurchaseType = [](const QDate& MarketDay) {
    // The answer is cast, so the dialog's values must keep to the 0, 1 and 2 of TPurchaseChoice.
    return TPurchaseChoice(apps::SharedWindow<TPurchaseType>().GetPurchaseType(MarketDay));
  };
  hooks.BuyProduct = [](const TBuyTarget& t) {
    return apps::SharedWindow<TBuyProduct>().LoadProductInfos(t.PubProdID, t.ProdID, t.PubID,
                                                              t.SellerAccountID, t.MarketDay);
  };
  hooks.OpenBasket = [] { Basket().LoadBasket(); };
  TMarket::SetDefaultHooks(std::move(hooks));
}

}  // namespace zr::market
