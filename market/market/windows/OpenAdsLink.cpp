// Opening an ad's link.
#include "market/market/windows/OpenAdsLink.h"

#include "core/windows/logic/OpenForUser.h"
#include "market/market/windows/Market.h"
#include "market/neighbours/PublicationViewer.h"
#include "ui_Market.h"

namespace zr::market {
namespace {

// Sends an ad's target to the place that can open it: a search or a seller's page to the market
// window, a product to the registered viewer, a web address to the URL opener. The hooks live in
// one function-local static that is replaced as a whole.
TAdsLinkHooks& Hooks() {
  static TAdsLinkHooks hooks;
  return hooks;
}

}  // namespace

void SetAdsLinkHooks(TAdsLinkHooks hooks) {
  Hooks() = std::move(hooks);
}

void OpenProductInViewer(const ads::TAdsLinkTarget& target) {
  neighbours::TViewerItem item;
  item.ItemID = target.ItemID;
  item.ItemPubID = target.ItemPubID;
  item.ItemAccountID = target.AccountID;
  item.ImageID = target.ImageID;
  item.AlbumID = target.AlbumID;
  neighbours::OpenInViewer(item, QStringLiteral("Product link"));
}

void OpenAdsLink(TMarket& market, const ads::TAdsLinkTarget& target) {
  using K = ads::TAdsLinkTarget::TKind;
  const TAdsLinkHooks& hooks = Hooks();
  if (target.Kind == K::None) return;
  if (target.Kind == K::Search) {
    if (!market.isVisible()) return market.SearchAndShow(target.SearchText);
    market.Form().EditSearch->setText(target.SearchText);
    // The search text must be in the box before this runs, as the action is given none.
    market.ActionSearch();
    return;
  }
  // The seller's page asks for the sign-in itself.
  if (target.Kind == K::Page) return market.OpenSellerPage(target.AccountID);
  // Only products and web addresses get this far; a refused sign-in opens nothing.
  if (target.NeedsSignIn && !market.Hooks().SignIn()) return;
  switch (target.Kind) {
    case K::Product:
      return OpenProductInViewer(target);
    case K::WebAddress:
      core::windows::OpenWebAddress(target.Url, hooks.OpenUrl);
      return;
    default:
      return;
  }
}

}  // namespace zr::market
