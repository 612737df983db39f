// The market on a demo search with its strip and ads, its preview of the demo product, the buy
// window on the demo product and the demo basket; the seller's publication and product editors
// and the demo product's serial numbers; the deliveries with a sale and the weight prices, and
// the ads; the seller's products, published products and sales lists.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "market/ads/windows/AccountAdvitisingsList.h"
#include "market/ads/windows/AccountAdvitisingsNew.h"
#include "market/catalogue/windows/NewProduct.h"
#include "market/catalogue/windows/ProductSNList.h"
#include "market/catalogue/windows/ProductsLit.h"
#include "market/catalogue/windows/ProductsSales.h"
#include "market/market/windows/DataRepeaterProd.h"
#include "market/market/windows/DataRepeaterPub.h"
#include "market/market/windows/Market.h"
#include "market/market/windows/MarketAds.h"
#include "market/market/windows/MarketPreview.h"
#include "market/market/windows/MarketSelection.h"
#include "market/publications/windows/ProductPublishList.h"
#include "market/publications/windows/ProductPublishNew.h"
#include "market/publications/windows/PublicationLines.h"
#include "market/purchase/windows/BuyProduct.h"
#include "market/purchase/windows/MarketBasket.h"
#include "market/purchase/windows/ZRDeliveries.h"
#include "market/purchase/windows/ZRDeliveriesPrices.h"
#include "market/purchase/windows/ZRDeliveryForm.h"
#include "platform/clock/Clock.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_BuyProduct.h"
#include "ui_Market.h"
#include "ui_NewProduct.h"
#include "ui_ProductPublishNew.h"
#include "ui_ProductRow.h"

namespace zr::shots {
namespace {

// Each entry creates its window only when its function is called, sets it up or starts its load,
// and leaves Polled to try a readiness test until it holds. Most tests ask for two things, that
// the window is idle and that its expected content is there, since a window is also idle and empty
// before its data comes. The preview's test also acts on the window, and the delivery entry
// changes the shared login before its window is created. MarketWindows puts the entries in their
// order.
TShotWindow MarketSearch() {
  return {QStringLiteral("market"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TMarket>();
            window->Form().EditSearch->setText(QStringLiteral("rice"));
            window->Form().EditCountry->setText(QStringLiteral("Cameroon"));
            window->Form().EditCity->setText(QStringLiteral("Douala"));
            window->ActionSearch();
            // Not left to the show's timers: the shot may come first.
            window->Selection().ActionLoadSelection();
            window->Ads().ActionGetAds();
            return Polled<market::TMarket>(
                std::move(window),
                [](market::TMarket& w) {
                  // The search, the selection and the ads load separately, so each has its own
                  // condition: with the publications in and the ads still loading, the answer is
                  // false. An empty ads list also counts as not ready.
                  return !w.Busy() && !w.PublicationRows().empty() && !w.Selection().Loading() &&
                         !w.Ads().Loading() && !w.Ads().Rows().empty();
                },
                std::move(loaded));
          }};
}

// Rests on the first product once the search shows it.
bool RestedOnFirstProduct(market::TMarket& w) {
  // Runs once per try and moves on by one stage: false until the search has rows, then it opens
  // the preview and answers false, and later tries wait for the preview's pictures.
  if (w.Busy() || w.PublicationRows().empty()) return false;
  market::TMarketPreview& preview = w.Preview();
  if (!preview.isVisible()) {
    // Stands in for the pointer moving onto the first product's picture. sendEvent returns only
    // after the event is handled, so whatever the hover sets up is in place before the timer lines
    // below. The first row must hold at least one product.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.PublicationRows()[0]->Products()[0]->Form().ProdImage, &enter);
    // The hover delay is skipped: the timer is stopped so it does not fire a second time for this
    // hover, and its timeout is raised by hand so that the connected code runs now.
    preview.TimerActivityPreview().stop();
    QMetaObject::invokeMethod(&preview.TimerActivityPreview(), "timeout");
    // The pictures are left to a later try. If the preview is still hidden then, the hover is sent
    // again.
    return false;
  }
  // Being visible is not enough, as the preview can show while it still loads its pictures.
  return !preview.Loading() && !preview.IconImages().empty();
}

TShotWindow MarketPreview() {
  return {QStringLiteral("market-preview"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TMarket>();
            window->Form().EditSearch->setText(QStringLiteral("palm"));
            window->ActionSearch();
            // The test itself opens the preview, so nothing more than the search has to be started
            // here.
            return Polled<market::TMarket>(std::move(window), &RestedOnFirstProduct,
                                           std::move(loaded));
          }};
}

TShotWindow BuyProduct() {
  return {QStringLiteral("buy-product"), [](std::function<void()> loaded) {
            // The shots reach the platform over HTTP only.
            market::TBuyProductHooks hooks;
            // Set before the window is created, because the constructor is given the hooks.
            hooks.TerminalConnected = [] { return true; };
            auto window = std::make_unique<market::TBuyProduct>(hooks);
            // Today is read when the window is made, not when the table is built, so the shot
            // follows the clock.
            window->Prepare(4001, 3001, 7, 1042, clock::Today());
            return Polled<market::TBuyProduct>(
                std::move(window),
                [](market::TBuyProduct& w) {
                  // An idle window whose list of delivery operators is still empty is not ready.
                  return !w.Busy() && w.Form().PopupBoxDeliveryOperators->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow Basket() {
  return {QStringLiteral("market-basket"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TMarketBasket>();
            window->ActionLoad();
            return Polled<market::TMarketBasket>(
                std::move(window),
                // The operators arrive after the window shows.
                [](market::TMarketBasket& w) {
                  // The list is looked up by object name on each try; if none has that name the
                  // pointer is null and the test stays false instead of reading a count.
                  const auto* operators =
                      w.findChild<QComboBox*>(QStringLiteral("PopupBoxOperator"));
                  return !w.Busy() && !w.Rows().empty() && operators && operators->count() > 0;
                },
                std::move(loaded));
          }};
}

TShotWindow PublicationEditor() {
  return {QStringLiteral("publication-editor"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TProductPublishNew>();
            window->Prepare(501);
            return Polled<market::TProductPublishNew>(
                std::move(window),
                [](market::TProductPublishNew& w) {
                  // The editor and its lines each have their own loading state, so both must be
                  // idle, the text filled in and at least one line present.
                  return !w.Loading() && !w.Form().EditPublishText->text().isEmpty() &&
                         !w.Lines().Busy() && !w.Lines().Rows().empty();
                },
                std::move(loaded));
          }};
}

TShotWindow ProductEditor() {
  return {QStringLiteral("product-editor"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TNewProduct>();
            window->Prepare(601, false);
            return Polled<market::TNewProduct>(
                std::move(window),
                [](market::TNewProduct& w) {
                  // A filled product name is the sign that the product has reached the form.
                  return !w.Busy() && !w.Form().EditProductName->text().isEmpty();
                },
                std::move(loaded));
          }};
}

TShotWindow SerialNumbers() {
  return {QStringLiteral("serial-numbers"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::TProductSNList>();
            // The tool shows the window itself.
            window->ShowModal = [](market::TProductSNList&) {};
            // Called only after ShowModal is replaced, so a modal show asked for by the load
            // returns at once and does not hold up the tool.
            window->LoadProductSN(601, QStringLiteral("Palm oil 5 L"));
            return Polled<market::TProductSNList>(
                std::move(window),
                [](market::TProductSNList& w) { return !w.Busy() && !w.Rows().Rows().empty(); },
                std::move(loaded));
          }};
}

// A list that loads on showing, shot once its first page shows.
template <class Window>
TShotWindow DeliveryListShot(const char* name) {
  // Serves any window with a default constructor, Busy and a Grid with a model. It starts no load
  // itself, and a list that stays at zero rows never counts as ready.
  return {QString::fromLatin1(name), [](std::function<void()> loaded) {
            return Polled<Window>(
                std::make_unique<Window>(),
                [](Window& w) { return !w.Busy() && w.Grid().Model().rowCount() > 0; },
                std::move(loaded));
          }};
}

TShotWindow PublishedProducts() {
  return {
      QStringLiteral("published-products"), [](std::function<void()> loaded) {
        // Readiness is read from Publications, not from a grid's row count, so the template above
        // does not fit this window.
        return Polled<market::TProductPublishList>(
            std::make_unique<market::TProductPublishList>(),
            [](market::TProductPublishList& w) { return !w.Busy() && !w.Publications().empty(); },
            std::move(loaded));
      }};
}

// The demo sale not yet delivered, seen by a delivery operator.
TShotWindow Delivery() {
  return {
      QStringLiteral("delivery"), [](std::function<void()> loaded) {
        // The operator mark is set before the window exists, so the window sees it from its
        // constructor on. It is written to the shared login and not put back here, so windows made
        // later in the same run see it too.
        core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.zrdeliveryoperators = 1; });
        auto window = std::make_unique<market::TZRDeliveryForm>();
        window->StartLoad(880001);
        // Busy is the whole test, so it holds only if StartLoad makes the window busy before the
        // first try.
        return Polled<market::TZRDeliveryForm>(
            std::move(window), [](market::TZRDeliveryForm& w) { return !w.Busy(); },
            std::move(loaded));
      }};
}

// The demo ad with its tags, redirect and colours.
TShotWindow AdsEditor() {
  return {QStringLiteral("ads-editor"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::ads::TAccountAdvitisingsNew>();
            window->Prepare(77);
            return Polled<market::ads::TAccountAdvitisingsNew>(
                std::move(window),
                [](market::ads::TAccountAdvitisingsNew& w) {
                  // The countries must be in as well, so an idle editor without them waits.
                  return !w.Busy() && !w.Countries().isEmpty();
                },
                std::move(loaded));
          }};
}

TShotWindow AdsList() {
  return {QStringLiteral("ads-list"), [](std::function<void()> loaded) {
            auto window = std::make_unique<market::ads::TAccountAdvitisingsList>();
            window->ActionLoad(-1);
            return Polled<market::ads::TAccountAdvitisingsList>(
                std::move(window),
                [](market::ads::TAccountAdvitisingsList& w) {
                  // An idle list with no rows is not ready, so the demo account needs at least one
                  // ad.
                  return !w.Busy() && w.Grid().Model().rowCount() > 0;
                },
                std::move(loaded));
          }};
}

}  // namespace

// The braced list copies each entry into the vector, so TShotWindow must stay copyable. Building
// the table starts no request; that waits for an entry's function.
std::vector<TShotWindow> MarketWindows() {
  return {MarketSearch(),
          MarketPreview(),
          BuyProduct(),
          Basket(),
          PublicationEditor(),
          ProductEditor(),
          SerialNumbers(),
          Delivery(),
          DeliveryListShot<market::TZRDeliveriesPrices>("delivery-prices"),
          DeliveryListShot<market::TZRDeliveries>("deliveries"),
          AdsEditor(),
          AdsList(),
          PublishedProducts(),
          DeliveryListShot<market::TProductsLit>("products-list"),
          DeliveryListShot<market::TProductsSales>("sales-list")};
}

}  // namespace zr::shots
