// The activity blocks the feed makes for the market's preview and the
// notifications, under the page's names: the market declares them, as it
// sits below the page.
#pragma once

#include "market/neighbours/ActivityBlocks.h"

namespace zr::social::page {

using market::neighbours::ActivityBlockFactory;
using market::neighbours::ActivityBlocks;
using market::neighbours::IActivityBlock;
using market::neighbours::SetActivityBlocks;
using market::neighbours::TActivityBlockItem;

}  // namespace zr::social::page
