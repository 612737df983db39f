// The registered publication viewer.
#include "market/neighbours/PublicationViewer.h"

namespace zr::market::neighbours {
namespace {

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

}  // namespace zr::market::neighbours
