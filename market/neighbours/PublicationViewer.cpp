// The registered publication viewer.
#include "market/neighbours/PublicationViewer.h"

#include "platform/log/Log.h"

namespace zr::market::neighbours {
namespace {

// Holds the one registered publication viewer and opens items in it, logging a warning and
// answering false when none is set.
std::shared_ptr<IPublicationViewer>& RegisteredViewer() {
  static std::shared_ptr<IPublicationViewer> viewer;
  return viewer;
}

}  // namespace

std::shared_ptr<IPublicationViewer> PublicationViewer() {
  return RegisteredViewer();
}

void SetPublicationViewer(std::shared_ptr<IPublicationViewer> viewer) {
  RegisteredViewer() = std::move(viewer);
}

bool OpenInViewer(const TViewerItem& item, const QString& caller) {
  // The local copy keeps the viewer alive through the call, even if another is registered while it
  // is open.
  const std::shared_ptr<IPublicationViewer> viewer = PublicationViewer();
  if (!viewer) {
    log::Warn(QStringLiteral("market"), caller,
              QStringLiteral("no publication viewer for product %1").arg(item.ItemID));
    return false;
  }
  return viewer->CommentZRProduct(item);
}

}  // namespace zr::market::neighbours
