// The registered publication viewer.
#include "market/neighbours/PublicationViewer.h"

namespace zr::market::neighbours {
namespace {

std::shared_ptr<IPublicationViewer>& Registered() {
  static std::shared_ptr<IPublicationViewer> viewer;
  return viewer;
}

}  // namespace

std::shared_ptr<IPublicationViewer> PublicationViewer() {
  return Registered();
}

void SetPublicationViewer(std::shared_ptr<IPublicationViewer> viewer) {
  Registered() = std::move(viewer);
}

}  // namespace zr::market::neighbours
