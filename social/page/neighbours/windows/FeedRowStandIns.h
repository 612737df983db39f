// Stand-ins of the feed's child rows until their own windows arrive: a
// labelled frame keeping the arguments it was made with.
#pragma once

#include <memory>

#include "social/page/neighbours/IFeedRows.h"

namespace zr::social::page {

// The stand-in frames carry their class name as text and their arguments
// in the dynamic property "Arguments" (a QStringList).
std::shared_ptr<IFeedRows> FeedRowStandIns();

}  // namespace zr::social::page
