// The program's own answers to what the viewer asks of other windows.
#pragma once

#include "social/feed/viewer/windows/ZRComments.h"

namespace zr::social::feed::viewer {

// Fills the empty entries: the image service, the shared market's and the
// social page's overlays, the purchase-type dialog, the buy window, the
// basket, the ads' links and the social page.
TViewerHooks CompleteViewerHooks(TViewerHooks hooks);

}  // namespace zr::social::feed::viewer
