// The social page's side of the panels it shares with the market: its
// basket and notification hosts, its fill, and the notification centre's
// panel, read from the page only once it is made.
#pragma once

#include <memory>

#include "market/neighbours/SharedPanels.h"

namespace zr::social::page {

class TSocialWindows;

std::shared_ptr<market::neighbours::ISharedPanels> MarketPanels(
    std::shared_ptr<TSocialWindows> windows);

}  // namespace zr::social::page
