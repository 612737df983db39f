// The page's market is the market window the program shares.
#pragma once

#include "social/page/windows/PageMarket.h"

namespace zr::social::page {

// The shared market seen through the page's market interface; made on
// first use, as the market itself is.
IPageMarket& SharedMarketPage();

}  // namespace zr::social::page
