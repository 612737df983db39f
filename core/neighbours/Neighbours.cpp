// One process-wide set, swapped whole.
#include "core/neighbours/Neighbours.h"

namespace zr::core::neighbours {
namespace {

// Holds the process's single set of window interfaces, which SetNeighbours replaces as a whole.
// TScopedNeighbours swaps a set in and puts the earlier one back when it ends, so nested scopes
// must end in reverse order.
TNeighbourWindows& Current() {
  static TNeighbourWindows windows;
  return windows;
}

}  // namespace

const TNeighbourWindows& Neighbours() {
  return Current();
}

void SetNeighbours(TNeighbourWindows windows) {
  Current() = std::move(windows);
}

IUssdTerminalSession* UssdTerminalSession() {
  // Null when no Apps object is set or when it does not also implement IUssdTerminalSession, so
  // callers must test the result.
  return dynamic_cast<IUssdTerminalSession*>(Current().Apps.get());
}

void MinimiseToIcon(QObject* window) noexcept {
  try {
    if (const auto& relations = Current().Relations) relations->ApplyZRWindowStates(window, false);
  } catch (...) {
    // Deliberately swallowed: the window stays shown and usable.
  }
}

// previous_ copies the current set before the body replaces it.
TScopedNeighbours::TScopedNeighbours(TNeighbourWindows windows) : previous_(Current()) {
  SetNeighbours(std::move(windows));
}

TScopedNeighbours::~TScopedNeighbours() {
  SetNeighbours(std::move(previous_));
}

}  // namespace zr::core::neighbours
