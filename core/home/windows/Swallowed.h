// Runs a window handler whose failure the user should not see: the window
// stays usable and the next handler runs.
#pragma once

#include <memory>

namespace zr::core::home {

template <class F>
void Swallowed(F&& action) noexcept {
  try {
    action();
  } catch (...) {
    // Deliberately swallowed: these handlers end quietly on failure.
  }
}

// Runs `action` on a neighbouring subsystem's windows when it is there.
template <class N, class F>
void OnNeighbour(const std::shared_ptr<N>& windows, F&& action) noexcept {
  if (windows) Swallowed([&] { action(*windows); });
}

}  // namespace zr::core::home
