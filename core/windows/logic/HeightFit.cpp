// Height fitting arithmetic.
#include "core/windows/logic/HeightFit.h"

namespace zr::core::windows {

// Adds up the heights and vertical margins of the children that count; hidden ones leave no gap,
// and with none left the result is the padding alone.
float FitHeight(const std::vector<TChildExtent>& children, double paddingTop, double paddingBottom,
                bool panelsOnly) {
  float height = 0;
  for (const TChildExtent& child : children) {
    if (!child.Visible || (panelsOnly && !child.IsPanel)) continue;
    height += static_cast<float>(child.Height + child.MarginTop + child.MarginBottom);
  }
  return height + static_cast<float>(paddingTop + paddingBottom);
}

}  // namespace zr::core::windows
