// Opens what a sponsored ad links to, for the market and the social page.
#pragma once

#include "core/windows/logic/OpenForUser.h"
#include "market/ads/AdsLinkTarget.h"

namespace zr::market {

class TMarket;

// What opening asks of others; an empty entry takes the program's own
// (tests answer them).
struct TAdsLinkHooks {
  core::windows::TOpenUrl OpenUrl;  // the system browser
};
void SetAdsLinkHooks(TAdsLinkHooks hooks);

// Pages, products and web addresses only once signed in (the market's
// sign-in hook); a search runs in
// `market`, shown modally unless it already is.
void OpenAdsLink(TMarket& market, const ads::TAdsLinkTarget& target);
// The registered publication viewer on a product (the strip opens it so too).
void OpenProductInViewer(const ads::TAdsLinkTarget& target);

}  // namespace zr::market
