// The viewer's neighbours in the running program: the shared market with
// its purchase windows, the social page and the image service.
#include "social/feed/viewer/windows/ViewerHooks.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "apps/common/windows/SharedWindow.h"
#include "core/neighbours/ISocialWindows.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/LentPanel.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketEntryWindows.h"
#include "market/market/windows/OpenAdsLink.h"
#include "market/purchase/windows/BuyProduct.h"
#include "market/purchase/windows/PurchaseType.h"
#include "platform/clock/Clock.h"
#include "social/feed/viewer/windows/ViewerDialog.h"
#include "social/feed/windows/ActivityItemServices.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"

namespace zr::social::feed::viewer {
namespace {

// The basket's insert answers later; its row lives until then.
constexpr int kTransientRowLife = 60000;

// Supplies the default answers for the viewer's hooks: CompleteViewerHooks fills each empty entry
// with code that reaches the market, the social page, the shared dialogs or the clock. Window
// lookups run when a hook is called, not when it is filled, so a market opened later is still
// found. VisibleMarket serves several of them: a visible market that is the active modal window
// wins at once, otherwise the last visible one in the list, or null when none shows.
market::TMarket* VisibleMarket() {
  market::TMarket* shown = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* market = qobject_cast<market::TMarket*>(widget);
    if (!market || !market->isVisible()) continue;
    // A modal market is the one the user works in.
    if (market == QApplication::activeModalWidget()) return market;
    shown = market;
  }
  return shown;
}

// Goes through the shared market, whether or not it is the visible one, with a row made just to
// carry the ids into the insert.
void AddToBasket(const TBuyTarget& t, const QDate& MarketDay) {
  market::TMarket& shared = market::TMarketWindows::Market();
  market::TMarketProduct product;
  product.PubProdID = t.PubProdID;
  product.ProdID = t.ProdID;
  product.PubID = t.PubID;
  product.SellerAccountID = t.SellerAccountID;
  auto* row = new market::TDataRepeaterProd(product, -1, MarketDay, shared);
  shared.DoInsertProductPendingPurchase(*row);
  // The row is also the timer's context, so if something else frees it within the 60 seconds the
  // call is dropped and nothing is deleted twice.
  QTimer::singleShot(kTransientRowLife, row, &QObject::deleteLater);
}

// A visible market is preferred; the social page is looked up only when no market shows.
void ReturnNotificationPanel() {
  const auto& centre = page::PageNeighbours().Notifications;
  QWidget* panel = centre ? centre->PanelNotification() : nullptr;
  QWidget* front = VisibleMarket();
  if (!front) {
    page::TAccountSocialForm* social = CreatedSocialPage();
    if (social && social->isVisible()) front = social;
  }
  // A window that an open modal window blocks stays under it.
  if (front && !BlockedBy(front, QApplication::activeModalWidget())) front->raise();
  // Runs even when no window was raised, and gets null when there is no notification centre.
  core::windows::ReturnPanel(panel);
}

}  // namespace

// An entry the caller has set is kept, so one answer can be replaced while the others stay the
// program's own.
TViewerHooks CompleteViewerHooks(TViewerHooks hooks) {
  if (!hooks.Pictures) hooks.Pictures = core::home::ImageServicePictures();
  if (!hooks.MarketOverlay)
    hooks.MarketOverlay = []() -> QWidget* {
      market::TMarket* market = VisibleMarket();
      return market ? market->LayoutForm() : nullptr;
    };
  if (!hooks.SocialOverlay)
    hooks.SocialOverlay = []() -> QWidget* {
      // The page may exist but be hidden; its overlay is returned all the same, and ChooseHost
      // tests the window's visibility itself.
      page::TAccountSocialForm* page = CreatedSocialPage();
      return page ? page->LayoutForm() : nullptr;
    };
  if (!hooks.ModalOpener) hooks.ModalOpener = [] { return QApplication::activeModalWidget(); };
  if (!hooks.FreeArea)
    hooks.FreeArea = [](const QWidget& opener) {
      const QScreen* screen = opener.screen();
      return screen ? screen->availableGeometry() : QRect();
    };
  if (!hooks.PurchaseType)
    hooks.PurchaseType = [](const QDate& day) {
      market::TPurchaseType& dialog = apps::SharedWindow<market::TPurchaseType>();
      const int kind = dialog.GetPurchaseType(day);
      // Only 1 and 2 are cast to a kind; an answer of 0 or 3 becomes None. MarketDay is read after
      // GetPurchaseType has returned, so it is the dialog's day at that point, not the `day`
      // passed in.
      return TPurchaseAnswer{kind == 1 || kind == 2 ? TPurchaseKind(kind) : TPurchaseKind::None,
                             dialog.MarketDay()};
    };
  if (!hooks.BuyProduct)
    hooks.BuyProduct = [](const TBuyTarget& t, const QDate& day) {
      return apps::SharedWindow<market::TBuyProduct>().LoadProductInfos(
          t.PubProdID, t.ProdID, t.PubID, t.SellerAccountID, day);
    };
  if (!hooks.AddToBasket) hooks.AddToBasket = &AddToBasket;
  if (!hooks.PurchaseMade)
    hooks.PurchaseMade = [] {
      // Does nothing when no market shows, unlike OpenAd, which falls back to the shared market.
      if (market::TMarket* market = VisibleMarket()) market->DisPlayPublishes2Threaded();
    };
  if (!hooks.OpenAd)
    hooks.OpenAd = [](const market::ads::TAdsLinkTarget& target) {
      market::TMarket* market = VisibleMarket();
      market::OpenAdsLink(market ? *market : market::TMarketWindows::Market(), target);
    };
  if (!hooks.OpenPage)
    hooks.OpenPage = [](qint64 AccountID) {
      // Without a social neighbour the request is dropped silently.
      if (const auto& social = core::neighbours::Neighbours().Social) {
        core::neighbours::TSocialPageTarget target;
        target.AccountID = AccountID;
        social->LoadSocialPage(target);
      }
    };
  if (!hooks.ReturnNotificationPanel) hooks.ReturnNotificationPanel = &ReturnNotificationPanel;
  if (!hooks.Today) hooks.Today = &clock::Today;
  return hooks;
}

}  // namespace zr::social::feed::viewer
