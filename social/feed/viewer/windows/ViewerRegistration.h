// The viewer as the social page and the market reach it.
#pragma once

#include <memory>

#include "market/neighbours/PublicationViewer.h"
#include "social/page/neighbours/FeedServices.h"

namespace zr::social::feed::viewer {

// Both open the one viewer window, made on first use.
std::shared_ptr<page::IPublicationViewer> PageViewer();
std::shared_ptr<market::neighbours::IPublicationViewer> MarketViewer();

}  // namespace zr::social::feed::viewer
