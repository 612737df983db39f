// Made on first use and kept, as the real viewer will be.
#include "market/neighbours/windows/PublicationViewerStandIn.h"

#include "core/neighbours/windows/NeighbourStandIns.h"

namespace zr::market::neighbours {

// Shows the viewer's class name and the item's three identifiers in a dialog held through a
// QPointer. The pointer turns null if the dialog has already been destroyed, so the destructor's
// delete then does nothing.
TPublicationViewerStandIn::~TPublicationViewerStandIn() {
  delete window_.data();
}

bool TPublicationViewerStandIn::CommentZRProduct(const TViewerItem& item) {
  QDialog* window =
      core::neighbours::StandInWindow(window_, QStringLiteral("TZRComments"),
                                      QStringLiteral("ItemID %1, ItemType %2, ImageID %3")
                                          .arg(item.ItemID)
                                          .arg(item.ItemType)
                                          .arg(item.ImageID));
  // exec() blocks until the dialog closes, so a call arriving while it is open must not start a
  // second loop.
  if (!window->isVisible()) window->exec();
  return false;
}

}  // namespace zr::market::neighbours
