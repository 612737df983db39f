// Rounding follows the current mode: to nearest, halves to even.
#include "core/images/ThumbGeometry.h"

#include <algorithm>
#include <cmath>

namespace zr::core {

// Shrinks a picture to a bound without enlarging it, and fits a preview to a panel; 1300 × 867
// with bound 650 gives 650 × 434, since 433.5 goes to even.
std::pair<int, int> ThumbSize(int w, int h, int bound) {
  const int base = std::max(w, h);
  const double factor = base > bound ? double(bound) / base : 1.0;
  return {int(std::nearbyint(w * factor)), int(std::nearbyint(h * factor))};
}

std::optional<std::pair<int, int>> ResizeThumbSize(int w, int h, int W, int H) {
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return std::nullopt;
  const double a = w < h ? double(H) / h : double(W) / w;
  const double c = W >= H ? double(W) / H : double(H) / W;
  // For 100 × 50 in 400 × 200, a is 4 and c is 2, giving 200 × 100.
  return std::pair{int(std::floor(w * a / c)), int(std::floor(a * h / c))};
}

}  // namespace zr::core
