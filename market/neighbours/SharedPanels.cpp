// The registered shared panels.
#include "market/neighbours/SharedPanels.h"

namespace zr::market::neighbours {
namespace {

// Keeps the one registered panels object in a function-local static and hands out shared copies,
// so a holder's object survives a new registration.
std::shared_ptr<ISharedPanels>& RegisteredPanels() {
  static std::shared_ptr<ISharedPanels> panels;
  return panels;
}

}  // namespace

std::shared_ptr<ISharedPanels> SharedPanels() {
  return RegisteredPanels();
}

void SetSharedPanels(std::shared_ptr<ISharedPanels> panels) {
  RegisteredPanels() = std::move(panels);
}

}  // namespace zr::market::neighbours
